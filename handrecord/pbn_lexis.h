#pragma once
// The characters that shape a PBN text, shared by the splitting of a file
// into games and the reading of one game, so that both agree on every byte.

#include <QChar>
#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace handrecord::lexis {

inline bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

// Blanks and other control characters, line breaks excepted.
inline bool isBlank(QChar c) { return c.unicode() <= u' ' && !isLineBreak(c); }

// The end of the line that starts at or before `from` (the index of its
// line break, or the text's size).
inline qsizetype lineEnd(QStringView s, qsizetype from) {
  while (from < s.size() && !isLineBreak(s[from])) ++from;
  return from;
}

// The index after the line break at `at` (CR LF counts as one).
inline qsizetype afterBreak(QStringView s, qsizetype at) {
  if (at >= s.size()) return at;
  if (s[at] == u'\r' && at + 1 < s.size() && s[at + 1] == u'\n') return at + 2;
  return at + 1;
}

// True when the line from `start` to `end` holds nothing but blanks.
inline bool isBlankLine(QStringView s, qsizetype start, qsizetype end) {
  for (qsizetype i = start; i < end; ++i)
    if (!isBlank(s[i])) return false;
  return true;
}

// The index just after a quoted string whose opening quote is at `at`, or -1
// when the line ends first. Inside, \" and \\ stand for one character;
// `escaped`, when given, is set when the string holds either.
inline qsizetype stringEnd(QStringView s, qsizetype at, bool* escaped = nullptr) {
  const char16_t* p = s.utf16();
  const qsizetype n = s.size();
  qsizetype i = at + 1;
#if defined(__SSE2__)
  // Eight characters at a time, as long as none of them is a quote, a
  // backslash or a line break: a deal or a name is passed over in a few
  // steps.
  const __m128i quote = _mm_set1_epi16(u'"');
  const __m128i backslash = _mm_set1_epi16(u'\\');
  const __m128i lineFeed = _mm_set1_epi16(u'\n');
  const __m128i carriageReturn = _mm_set1_epi16(u'\r');
  for (; i + 8 <= n; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, backslash));
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi16(v, lineFeed), _mm_cmpeq_epi16(v, carriageReturn));
    if (_mm_movemask_epi8(_mm_or_si128(ends, breaks))) break;
  }
#endif
  for (; i < n; ++i) {
    const char16_t c = p[i];
    if (c > u'"' && c != u'\\') continue;  // most characters: neither an end nor an escape
    if (c == u'"') return i + 1;
    if (c == u'\n' || c == u'\r') return -1;
    if (c == u'\\' && i + 1 < n && (p[i + 1] == u'"' || p[i + 1] == u'\\')) {
      if (escaped) *escaped = true;
      ++i;
    }
  }
  return -1;
}

}  // namespace handrecord::lexis
