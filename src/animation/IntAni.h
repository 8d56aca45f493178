#pragma once

#include "platform/system/WorkerThread.h"

#include <atomic>
#include <cstdint>
#include <functional>

enum class TAniKind : std::uint8_t
{
    akIn,
    akOut,
    akInOut
};

enum class TAniFunctionKind : std::uint8_t
{
    afkLinear,
    afkQuadratic,
    afkCubic,
    afkQuartic,
    afkQuintic,
    afkBack,
    afkBounce,
    afkExpo,
    afkSine,
    afkCircle
};

using TAniFunction = std::function<float(float)>;
using TAniSyncProc = std::function<void(std::int32_t)>;
using TAniDoneProc = std::function<void()>;

// Moves an integer from StartValue by DeltaValue over Duration milliseconds along an easing curve,
// in Step steps on a worker thread of its own. Every step value, then the last value once more, then
// the completion are delivered on the user-interface thread, the worker waiting for each callback.
//
// Set the properties before start(); a run reads them once. One object performs one run.
//
// The callbacks keep nothing alive: a callback that acts on an object which may be destroyed during
// the run must guard it itself (capture a QPointer and test it). A callback that throws ends the
// run: nothing more is delivered. WorkerThread::CloseAll ends a run without further callbacks.
class TIntAni : public WorkerThread
{
public:
    TIntAni(bool FreeOnFinish, TAniKind aAniKind, TAniFunctionKind aAniFunctionKind, std::int32_t aStartValue,
            std::int32_t aDeltaValue, TAniSyncProc aSyncProc, TAniDoneProc aDoneProc);

    // Value of the most recent step; 0 until the first.
    std::atomic<std::int32_t> CurrentValue;

    const TAniSyncProc &OnSync() const { return FOnSync; }
    void SetOnSync(TAniSyncProc value) { FOnSync = std::move(value); }
    const TAniDoneProc &OnDone() const { return FOnDone; }
    void SetOnDone(TAniDoneProc value) { FOnDone = std::move(value); }
    std::uint8_t Step() const { return FStep; }
    void SetStep(std::uint8_t value) { FStep = value; }
    TAniKind AniKind() const { return FAniKind; }
    void SetAniKind(TAniKind value) { FAniKind = value; }
    TAniFunctionKind AniFunctionKind() const { return FAniFunctionKind; }
    void SetAniFunctionKind(TAniFunctionKind value) { FAniFunctionKind = value; }
    std::uint32_t DelayStartTime() const { return FDelayStartTime; }
    void SetDelayStartTime(std::uint32_t value) { FDelayStartTime = value; }
    std::uint32_t Duration() const { return FDuration; }
    void SetDuration(std::uint32_t value) { FDuration = value; }
    std::int32_t StartValue() const { return FStartValue; }
    void SetStartValue(std::int32_t value) { FStartValue = value; }
    std::int32_t DeltaValue() const { return FDeltaValue; }
    void SetDeltaValue(std::int32_t value) { FDeltaValue = value; }

    // The selected curve; empty until a curve is selected.
    const TAniFunction &AniFunction() const { return FAniFunction; }

    // Selects the curve of AniKind and AniFunctionKind; false, keeping the curve, when either is
    // outside its enumeration.
    bool UpdateFunction();

protected:
    void run() override;

private:
    void UpdateControl();
    void DoneControl();

    std::uint8_t FStep;
    TAniFunction FAniFunction;
    TAniSyncProc FOnSync;
    TAniDoneProc FOnDone;
    TAniKind FAniKind;
    TAniFunctionKind FAniFunctionKind;
    std::uint32_t FDelayStartTime;
    std::uint32_t FDuration;
    std::int32_t FStartValue;
    std::int32_t FDeltaValue;
};
