/*
 * Encodes text as GBK through iconv and measures and compares the resulting bytes. encode tries
 * the whole text at once and goes character by character only when that fails. byteLength and
 * compare both build on encode, so a replaced character counts the same in both.
 */
#include "core/common/Gbk.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// One converter per thread, opened on first use.
class GbkConverter
{
public:
    // When iconv offers no such converter, m_cd is -1, convert fails each time and encode gives
    // "?" for every character.
    GbkConverter() : m_cd(iconv_open("GBK", "UTF-8")) {}
    ~GbkConverter()
    {
        if (m_cd != iconv_t(-1))
            iconv_close(m_cd);
    }

    // Converts the UTF-8 bytes; false when any character does not convert.
    bool convert(const QByteArray &utf8, QByteArray &out)
    {
        if (m_cd == iconv_t(-1))
            return false;
        // Back to the start state, as an earlier failed call may have stopped midway.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        // GBK takes at most two bytes a character and UTF-8 at least one. "A中" is 4 bytes, gets
        // room for 12 and uses 3.
        out.resize(utf8.size() * 2 + 4);
        char *in = const_cast<char *>(utf8.constData());
        size_t inLeft = size_t(utf8.size());
        char *o = out.data();
        size_t outLeft = size_t(out.size());
        if (iconv(m_cd, &in, &inLeft, &o, &outLeft) == size_t(-1))
            return false;
        if (iconv(m_cd, nullptr, nullptr, &o, &outLeft) == size_t(-1))
            return false;
        out.resize(int(o - out.data()));
        return true;
    }

private:
    iconv_t m_cd;
};

GbkConverter &converter()
{
    // A descriptor keeps conversion state, so threads cannot share one.
    thread_local GbkConverter c;
    return c;
}

} // namespace

QByteArray Gbk::encode(const QString &text)
{
    QByteArray out;
    if (converter().convert(text.toUtf8(), out))
        return out;
    // Slow path: character by character, "?" for what GBK lacks.
    QByteArray result;
    QByteArray piece;
    for (int i = 0; i < text.size();) {
        // A surrogate pair goes in as one character and costs one "?": "A", an emoji and "中" give
        // 1 + 1 + 2 = 4 bytes.
        const int len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        if (converter().convert(text.mid(i, len).toUtf8(), piece))
            result += piece;
        else
            result += '?';
        i += len;
    }
    return result;
}

int Gbk::byteLength(const QString &text)
{
    return int(encode(text).size());
}

int Gbk::compare(const QString &a, const QString &b)
{
    const QByteArray x = encode(a);
    const QByteArray y = encode(b);
    const int n = int(std::min(x.size(), y.size()));
    const int c = n ? std::memcmp(x.constData(), y.constData(), size_t(n)) : 0;
    if (c != 0)
        return c;
    // "AB" against "ABC" gives 0 - 1 = -1. Sorter::compareBytes in GridRowSorter.cpp repeats this
    // order, so the two must change together.
    return int(x.size() > y.size()) - int(x.size() < y.size());
}
