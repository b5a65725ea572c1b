/*
 * Tests a filter that takes text piece by piece, replaces each occurrence of a mask and passes the
 * characters on to an output function. Text that could still become the mask is held back until
 * later input, Flush, Reset or a new mask settles it, so the tests look at the output before and
 * after those calls. A random run compares the filter with a plain replace over the whole text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lib/collections/text/StreamReplacement.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/Utf16.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Text::StreamReplacement;

class StreamReplacementTest : public testsupport::WorldTest {
 protected:
  std::u16string out;
  // The output function captures the fixture and appends to its buffer, so tests that build
  // several filters clear the buffer in between.
  StreamReplacement Make(const std::string& mask, const std::string& replacement) {
    return StreamReplacement([this](char16_t c) { out += c; }, mask, replacement);
  }
  std::string Out() const { return sys::Utf16ToUtf8(out); }
};

// Left to right, never rescanning what a replacement produced.
std::string ReplaceAll(const std::string& text, const std::string& mask, const std::string& replacement) {
  std::string result;
  size_t i = 0;
  while (i < text.size()) {
    // Near the end compare sees fewer characters than the mask has and reports a difference, so no
    // partial match is replaced. The mask must not be empty, or the loop would never advance.
    if (text.compare(i, mask.size(), mask) == 0) {
      result += replacement;
      i += mask.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

TEST_F(StreamReplacementTest, ReplacesEveryOccurrenceIncludingOverlappingStarts) {
  struct Case {
    const char *mask, *replacement, *input, *expected;
  };
  // In "aab" the second "a" breaks the first start but begins a new one, giving "aX". "aaaa" gives
  // "aa" because a written replacement is not matched again.
  const std::vector<Case> cases = {
      {"ab", "X", "aab", "aX"},       {"ab", "X", "abab", "XX"},     {"ab", "", "cabd", "cd"},
      {"aa", "a", "aaaa", "aa"},      {"aab", "R", "aaab", "aR"},    {"ab", "X", "a", "a"},
      {"abc", "-", "ababcab", "ab-ab"}, {"é", "e", "café olé", "cafe ole"},
  };
  for (const Case& c : cases) {
    out.clear();
    StreamReplacement filter = Make(c.mask, c.replacement);
    filter.Write(std::string(c.input));
    filter.Flush();
    EXPECT_EQ(Out(), c.expected) << c.mask << " in " << c.input;
  }
}

TEST_F(StreamReplacementTest, FlushReleasesAndResetDiscardsTheHeldBack) {
  StreamReplacement filter = Make("ab", "X");
  filter.Write(u'a');
  // "a" could begin "ab", so it is held back. Reset drops it, and the Flush after that has nothing
  // to write.
  EXPECT_EQ(Out(), "");
  filter.Reset();
  filter.Flush();
  EXPECT_EQ(Out(), "");
  filter.Write(std::vector<char16_t>{u'c', u'a'});
  filter.Flush();
  EXPECT_EQ(Out(), "ca");
  filter.Write(std::string("b"));
  // Flush has already released the "a", so the following "b" cannot complete the mask and passes
  // unchanged.
  EXPECT_EQ(Out(), "cab");
}

TEST_F(StreamReplacementTest, ChangingTheMaskSettlesTheHeldBack) {
  struct Case {
    const char *oldMask, *held, *newMask, *released, *afterFlush;
  };
  // The filter keeps the longest end of the held text that begins the new mask but is shorter than
  // it, and releases the rest. An occurrence of the new mask already within the held text is
  // written out, not replaced.
  const std::vector<Case> cases = {
      {"abcd", "abc", "bcx", "a", "abc"},   // "bc" still begins the new mask
      {"abcd", "abc", "xyz", "abc", "abc"},  // nothing begins it
      {"abcd", "abc", "ab", "abc", "abc"},   // held text longer than the new mask: written out
      {"abcd", "ab", "ab", "ab", "ab"},      // held text equal to the whole new mask
  };
  for (const Case& c : cases) {
    out.clear();
    StreamReplacement filter = Make(c.oldMask, "#");
    filter.Write(std::string(c.held));
    filter.SetMask(c.newMask);
    EXPECT_EQ(Out(), c.released) << c.newMask;
    filter.Flush();
    EXPECT_EQ(Out(), c.afterFlush) << c.newMask;
  }
  // After the change the new mask is found.
  out.clear();
  StreamReplacement filter = Make("abcd", "#");
  filter.Write(std::string("abc"));
  filter.SetMask("bcx");
  filter.Write(std::string("x"));
  // "a" was released by the change; the held "bc" and the new "x" complete "bcx" and become "#".
  EXPECT_EQ(Out(), "a#");
}

TEST_F(StreamReplacementTest, RefusesEmptyMaskAndMissingOutput) {
  auto sink = [](char16_t) {};
  EXPECT_THROW(StreamReplacement(nullptr, "a"), sys::ArgumentNullException);
  EXPECT_THROW(StreamReplacement(sink, ""), sys::ArgumentException);
  StreamReplacement filter(sink, "ab");
  try {
    filter.SetMask("");
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_EQ(e.BaseMessage(), "The mask must contain at least one character.");
  }
  // A refused mask leaves the old one in force.
  EXPECT_EQ(filter.Mask(), "ab");
  EXPECT_THROW(filter.SetOutput(nullptr), sys::ArgumentNullException);
  // The replacement is empty unless given, so matches are simply removed.
  EXPECT_EQ(filter.Replacement(), "");
}

TEST_F(StreamReplacementTest, RandomWritesAgreeWithALeftToRightReplace) {
  std::mt19937 rng(314);
  for (int round = 0; round < 2000; ++round) {
    auto randomText = [&](size_t maxLength, size_t minLength) {
      // Short masks over two letters make partial and overlapping matches frequent. The mask has
      // at least one character, as both the filter and ReplaceAll need.
      std::string s(minLength + rng() % (maxLength - minLength + 1), 'a');
      for (char& ch : s) ch = rng() % 2 ? 'a' : 'b';
      return s;
    };
    const std::string mask = randomText(4, 1), replacement = randomText(3, 0), text = randomText(30, 0);
    out.clear();
    StreamReplacement filter = Make(mask, replacement);
    for (size_t i = 0; i < text.size();) {
      // Pieces of 1 to 4 characters cut occurrences across writes; substr shortens the last piece
      // at the end of the text.
      size_t n = 1 + rng() % 4;
      filter.Write(text.substr(i, n));
      i += n;
    }
    filter.Flush();
    ASSERT_EQ(Out(), ReplaceAll(text, mask, replacement)) << mask << " -> " << replacement << " in " << text;
  }
}

}  // namespace
