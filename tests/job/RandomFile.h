#pragma once

#include <QByteArray>
#include <QRandomGenerator>

// A file drawn from pieces that stress every step of the job's byte path: marks, line breaks of all
// kinds, ill-formed bytes, UTF-16, letters whose upper case is ASCII (dotless i, long s),
// characters that upper-case to themselves, and surrogate pairs. Now and then a long one, of up to
// most pieces.
inline QByteArray randomFile(QRandomGenerator &random, int most = 150)
{
    static const QByteArray pieces[] = {
        "foo",
        "FOO",
        "Foo",
        "o",
        "f",
        " ",
        "\r",
        "\n",
        "\r\n",
        "\n\r",
        "i",
        "I",
        "s",
        "S",
        "\xC4\xB1",     // dotless i
        "\xC5\xBF",     // long s
        "\xE2\x84\xAA", // Kelvin sign: lower-cases to k, but upper-cases to itself
        "\xC3\xA9",
        "\xC3\x89",
        "\xC3\x9F",         // é É ß
        "\xF0\x9F\x98\x80", // a surrogate pair in UTF-16
        "\xEF\xBB\xBF",     // a mark inside or at the start
        "\xFF",
        "\xE9",
        "\x81",
        QByteArray("\0", 1),
    };
    QByteArray file;
    const int start = random.bounded(8);
    if (start == 0)
        file = "\xEF\xBB\xBF";
    else if (start == 1)
        file = "\xFF\xFE";
    else if (start == 2)
        file = "\xFE\xFF";
    for (int n = random.bounded(random.bounded(8) == 0 ? most : 14); n > 0; --n)
        file += pieces[random.bounded(int(std::size(pieces)))];
    return file;
}
