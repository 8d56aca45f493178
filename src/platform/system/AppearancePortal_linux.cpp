/*
 * Turns the portal's replies and change signals into two cached values that ReadDword hands out.
 * The listener subscribes before it asks for the current settings, so a change made in between is
 * not missed. Replies and signals both end in Store, which picks the converter by key and lets a
 * signal outrank a reply. Nothing here locks the cache, so reads belong on the thread that runs
 * the listener's slots.
 */
#include "platform/system/AppearancePortal.h"
#include "platform/system/SettingNames.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <cmath>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString accentColorKey = QStringLiteral("accent-color");

using NamespaceSettings = QMap<QString, QVariantMap>;

// A scheme of 1 gives 0, while 0 or 2 gives 1. The type is checked first because toUInt would turn
// an unusable value into 0, which would then pass for a light theme.
RegistryDword appsUseLightTheme(const QVariant &scheme)
{
    if (scheme.typeId() != QMetaType::UInt)
        return {RegistryDword::Status::WrongType};
    constexpr uint preferDark = 1;
    return {RegistryDword::Status::Found, scheme.toUInt() == preferDark ? 0u : 1u};
}

RegistryDword accentColor(const QVariant &accent)
{
    if (!accent.canConvert<QDBusArgument>())
        return {RegistryDword::Status::WrongType};
    const QDBusArgument argument = accent.value<QDBusArgument>();
    // The signature is checked before extraction, since the reads below take exactly one structure
    // of three doubles.
    if (argument.currentSignature() != u"(ddd)")
        return {RegistryDword::Status::WrongType};
    double rgb[3];
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    std::uint32_t color = 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
        // Channels outside 0..1 are how the portal says that no accent is set.
        if (!(rgb[i] >= 0.0 && rgb[i] <= 1.0))
            return {};
        // Red lands in the low byte: (1.0, 0.5, 0.0) gives 255, 128 and 0, so the result is
        // 0xFF0080FF. The range test above is written as a negation so that NaN fails it too and
        // never reaches lround.
        color |= std::uint32_t(std::lround(rgb[i] * 255)) << (8 * i);
    }
    return {RegistryDword::Status::Found, color};
}

} // namespace

class AppearancePortal::Listener : public QObject
{
    Q_OBJECT

public:
    Listener(const QDBusConnection &bus, std::chrono::milliseconds firstReadTimeout)
    {
        if (!bus.isConnected())
            return;
        qDBusRegisterMetaType<NamespaceSettings>();
        // The signal's slot is matched by type name, which only registered types have.
        qRegisterMetaType<QDBusVariant>();
        // The copy is needed because connect is not const; it shares the same underlying
        // connection.
        QDBusConnection(bus).connect(portalService, portalPath, settingsInterface,
                                     QStringLiteral("SettingChanged"), this,
                                     SLOT(SettingChanged(QString, QString, QDBusVariant)));
        const QDBusMessage readAll =
            QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                           QStringLiteral("ReadAll"))
            << QStringList{appearanceNamespace};
        // Waited for, briefly, so that the first frame already has the desktop's look and accent.
        QDBusPendingCall first = bus.asyncCall(readAll, int(firstReadTimeout.count()));
        first.waitForFinished();
        const QDBusError::ErrorType error = first.error().type();
        // Only a missing answer is worth a second call. Any other outcome, success or error, is
        // final and handled at once.
        if (error != QDBusError::NoReply && error != QDBusError::Timeout) {
            ReadAllFinished(first);
            return;
        }
        // A portal too slow for that is heard when it answers; the defaults apply until then.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *watcher) {
            // Deletion is deferred because the watcher is still emitting its signal and is read on
            // the next line.
            watcher->deleteLater();
            ReadAllFinished(*watcher);
        });
    }

    RegistryDword AppsUseLightTheme;
    RegistryDword AccentColor;

private slots:
    void SettingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
    {
        if (ns == appearanceNamespace)
            Store(key, value.variant(), true);
    }

private:
    void ReadAllFinished(const QDBusPendingCall &call)
    {
        const QDBusPendingReply<NamespaceSettings> reply = call;
        if (reply.isError())
            return; // no portal: the values stay missing and the defaults apply
        const QVariantMap settings = reply.value().value(appearanceNamespace);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            Store(it.key(), it.value(), false);
    }

    // A change signal can overtake the first read's reply; what it brought is newer and stays.
    void Store(const QString &key, const QVariant &value, bool changed)
    {
        // A signal is stored whatever came before; a reply only while no signal has brought that
        // key. If a signal sets the scheme to 1 and a late reply says 0, the 1 stays, yet the
        // reply's accent is still taken.
        if (key == colorSchemeKey && (changed || !FSchemeChanged)) {
            // A value of the wrong type also replaces the cached one, so an earlier good value
            // does not linger.
            AppsUseLightTheme = appsUseLightTheme(value);
            FSchemeChanged |= changed;
        } else if (key == accentColorKey && (changed || !FAccentChanged)) {
            AccentColor = accentColor(value);
            FAccentChanged |= changed;
        }
    }

    bool FSchemeChanged = false;
    bool FAccentChanged = false;
};

AppearancePortal::AppearancePortal(const QDBusConnection &bus, std::chrono::milliseconds firstReadTimeout)
    : FListener(std::make_unique<Listener>(bus, firstReadTimeout))
{
}

// Defined here because unique_ptr can only delete Listener where its type is complete.
AppearancePortal::~AppearancePortal() = default;

// Compares whole paths built by the same function as the two known ones; any other key or name
// yields the default result.
RegistryDword AppearancePortal::ReadDword(const QString &key, const QString &name)
{
    static const QString appsUseLightThemePath = RegistryValuePath(PersonalizeKey, AppsUseLightThemeValue);
    static const QString accentColorPath = RegistryValuePath(DwmKey, AccentColorValue);
    const QString path = RegistryValuePath(key, name);
    if (path == appsUseLightThemePath)
        return FListener->AppsUseLightTheme;
    if (path == accentColorPath)
        return FListener->AccentColor;
    return {};
}

#include "AppearancePortal_linux.moc"
