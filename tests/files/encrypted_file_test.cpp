/*
 * Checks that a text encrypted under a password comes back byte for byte, and that a wrong
 * password or a damaged file gives no content. An encrypted file is one line of two printed lists:
 * the scrambled password, then the scrambled content with the digits of the password's element
 * count appended. Decrypting reports WrongPassword or Damaged for the part that fails. The tests
 * pass a constant draw, so a file can be predicted, cut at "}{" and put together again with one
 * part changed.
 */
#include "files/encrypted_file.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/print_notation.hpp"

using namespace quenlor;

namespace {

// Both arguments are ignored and each draw gives r, so equal input gives an equal file, which the
// comparisons of whole files below rely on.
DrawFn fixedDraw(std::int64_t r) {
  return [r](std::int64_t, std::int64_t) { return r; };
}

// The counter is an int because an 8-bit char can't reach 256 and the loop would not end.
std::string allBytes() {
  std::string s;
  for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
  return s;
}

// An agent file's shape, about 5 MB: many short lines of print notation.
std::string largeAgentText() {
  // The keyword line and its three empty lines come first. Each pass then adds one line ending in
  // CR LF and one ending in LF, so a reader that unified line ends would fail the round trip.
  std::string s = "Vocabulary\r\n\r\n\r\n\r\n";
  while (s.size() < 5u * 1024 * 1024) s += "{{104,101,108,108,111},1e-250}\r\n{{119,111,114,108,100},3e-250}\n";
  return s;
}

}  // namespace

TEST(EncryptedFile, EveryContentComesBackByteForByteUnderEveryPassword) {
  const std::vector<std::pair<const char*, std::string>> contents = {
      {"CR LF lines", "first line\r\nsecond line\r\n"},
      {"LF lines", "first line\nsecond line\n\nlast without end"},
      {"empty file", ""},
      {"every byte value", allBytes()},
      {"5 MB agent file", largeAgentText()},
  };
  // An empty password is allowed and has to round-trip like the others.
  for (const char* password : {"", "k", "Twelve chars"}) {
    for (const auto& [name, content] : contents) {
      std::string file = encryptFileText(content, password, fixedDraw(3));
      DecryptResult back = decryptFileText(file, password);
      ASSERT_EQ(back.status, DecryptStatus::Ok) << name << " / '" << password << "'";
      // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a mismatch, here
      // up to 5 MB each.
      EXPECT_TRUE(back.content == content) << name << " / '" << password << "'";
    }
  }
}

TEST(EncryptedFile, IsOneLineOfTwoPrintedValuesWithTheDigitsOfThePasswordLengthAtTheEnd) {
  struct Case {
    const char* password;
    std::size_t passwordElements;
    const char* endsWith;  // the digit codes of that count, then the closing brace
  };
  // The digits are stored as character codes: length 3 is "3", code 51; length 12 is "1" and "2",
  // codes 49 and 50.
  const Case cases[] = {
      {"abc", 3, ",51}"},
      {"Twelve chars", 12, ",49,50}"},
      {"", 2, ",50}"},  // an empty password is the scrambled empty list: a filler pair
  };
  for (const Case& c : cases) {
    std::string file = encryptFileText("Hi\n", c.password, fixedDraw(5));
    EXPECT_EQ(file.find('\n'), std::string::npos) << c.password;
    // Both lists are flat, so "}{" can only stand where the first ends and the second begins.
    std::size_t boundary = file.find("}{");
    ASSERT_NE(boundary, std::string::npos);
    EXPECT_EQ(file.find("}{", boundary + 1), std::string::npos) << "exactly once";
    // The cut falls between the two braces: boundary + 1 keeps the closing one here and starts the
    // content at its opening one.
    ParseResult pw = parseValue(std::string_view(file).substr(0, boundary + 1));
    ParseResult content = parseValue(std::string_view(file).substr(boundary + 1));
    ASSERT_EQ(pw.status, 0);
    ASSERT_EQ(content.status, 0);
    EXPECT_EQ(pw.value.size(), c.passwordElements) << c.password;
    // "Hi\n" gives 3 elements and each digit code takes three characters with its comma. For
    // ",49,50}" that is 7 / 3 = 2 digits, so 5 elements; the brace is lost in the integer
    // division.
    EXPECT_EQ(content.value.size(), 3 + std::string(c.endsWith).size() / 3) << c.password;
    // The size is tested first because in a shorter file the subtraction would wrap round and
    // compare would throw.
    EXPECT_TRUE(file.size() >= std::string(c.endsWith).size() &&
                file.compare(file.size() - std::string(c.endsWith).size(), std::string::npos, c.endsWith) == 0)
        << file;
    // The same text and draws give the same file.
    EXPECT_EQ(file, encryptFileText("Hi\n", c.password, fixedDraw(5)));
  }
}

TEST(EncryptedFile, RefusesAnotherPasswordAndTextThatIsNoEncryptionFile) {
  const std::string file = encryptFileText("secret text", "Key word", fixedDraw(2));
  // Near misses: other case, one character more, one fewer, and none.
  for (const char* wrong : {"key word", "Key word ", "Key wor", "", "KEY WORD"}) {
    DecryptResult r = decryptFileText(file, wrong);
    EXPECT_EQ(r.status, DecryptStatus::WrongPassword) << "'" << wrong << "'";
    EXPECT_TRUE(r.content.empty());
  }
  // The last text has a "}{" and a first list of two elements, as many as an empty password gives,
  // and is still refused.
  for (const char* notEncrypted : {"", "plain text", "{1,2,3}", "{1,2}{"}) {
    EXPECT_EQ(decryptFileText(notEncrypted, "").status, DecryptStatus::WrongPassword) << notEncrypted;
  }
}

TEST(EncryptedFile, ADamagedContentPartYieldsNothing) {
  const std::string good = encryptFileText("abc", "pw", fixedDraw(2));
  const std::string pwPart = good.substr(0, good.find("}{") + 1);
  const std::string contentPart = good.substr(good.find("}{") + 1);
  // Shows that the two pieces joined again are a good file, so each failure below comes from the
  // replaced content part.
  ASSERT_EQ(decryptFileText(pwPart + contentPart, "pw").status, DecryptStatus::Ok);
  // 300 is scrambled like any character code, so the list is well formed and only the decoded
  // number is out of a byte's range.
  Value scrambled = encryptValue(Value::list({Value(300)}), fixedDraw(2));
  // "pw" has two characters, so the digit "2" has to follow, or the case would fail for its
  // missing length instead.
  scrambled.push(Value(static_cast<std::int64_t>('2')));
  const std::string pastByte = valueToText(scrambled);
  // The third case cuts from the last comma on: "{a,b,50}" becomes "{a,b}".
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"nested list", pwPart + "{1,{2},3,50}"},
      {"a code past 255", pwPart + pastByte},
      {"digits of the length missing", pwPart + "{" + contentPart.substr(1, contentPart.rfind(',') - 1) + "}"},
      {"not print notation", pwPart + "{no numbers}"},
      {"empty content value", pwPart + "{}"},
  };
  for (const auto& [name, text] : damaged) {
    DecryptResult r = decryptFileText(text, "pw");
    EXPECT_EQ(r.status, DecryptStatus::Damaged) << name << ": " << text;
    EXPECT_TRUE(r.content.empty()) << name;
  }
}

// The content part read token by token: a token that is no byte's printed
// form (longer, padded, broken) is read as print notation instead, and
// anything that is not print notation is damage.
TEST(EncryptedFile, TokensOtherThanTheWrittenFormsReadAsNumbersOrAsDamage) {
  const std::string good = encryptFileText("A", "pw", fixedDraw(2));
  const std::size_t boundary = good.find("}{");
  const std::string pwPart = good.substr(0, boundary + 1);
  const std::string content = good.substr(boundary + 1);  // "{form,50}"
  const std::string form = content.substr(1, content.find(',') - 1);
  ASSERT_NE(form.find('.'), std::string::npos) << form;  // the zeros below keep the number
  // The tail keeps its leading comma, ",50}", so cases that need none take it from its second
  // character.
  const std::string tail = content.substr(content.find(','));
  struct Case {
    const char* name;
    std::string part;
    DecryptStatus status;
    std::string content;
  };
  // A list of the length digits alone is a valid empty content, not damage.
  const Case cases[] = {
      {"longer than any form", "{" + form + std::string(20, '0') + tail, DecryptStatus::Ok, "A"},
      {"one zero more", "{" + form + "0" + tail, DecryptStatus::Ok, "A"},
      {"the form twice", "{" + form + "," + form + tail, DecryptStatus::Ok, "AA"},
      {"only the digits", "{" + tail.substr(1), DecryptStatus::Ok, ""},
      {"an empty place", "{" + form + ",," + tail.substr(1), DecryptStatus::Damaged, ""},
      {"letters after the form", "{" + form + "x" + tail, DecryptStatus::Damaged, ""},
      {"a comma first", "{," + form + tail, DecryptStatus::Damaged, ""},
  };
  for (const Case& c : cases) {
    DecryptResult r = decryptFileText(pwPart + c.part, "pw");
    EXPECT_EQ(r.status, c.status) << c.name << ": " << c.part;
    EXPECT_EQ(r.content, c.content) << c.name;
  }
}

TEST(EncryptedFile, ItsTextIsThePrintedScrambledValuesAndOtherPrintingsStillRead) {
  const std::string content = allBytes() + "tail";
  std::string file = encryptFileText(content, "pw", fixedDraw(4));
  Value expectContent = encryptValue(Value::text(content), fixedDraw(4));
  // The digit is appended after the scrambling, so it stands in the file as plain 50.
  expectContent.push(Value(static_cast<std::int64_t>('2')));
  EXPECT_EQ(file, valueToText(encryptValue(Value::text("pw"), fixedDraw(4))) + valueToText(expectContent));

  // Another printing of the same numbers, with the old end-of-file marks in it.
  std::size_t boundary = file.find("}{");
  Value contentValue = parseValue(std::string_view(file).substr(boundary + 1)).value;
  // The list opens with an extra -1, so each number added in the loop can bring its own comma.
  std::string other = file.substr(0, boundary + 1) + "{-1";
  for (std::size_t i = 0; i < contentValue.size(); ++i) {
    char buf[64];
    // Three decimals are fewer than the file may hold, and the text must still decode exactly.
    std::snprintf(buf, sizeof buf, ",%.3f", contentValue[i].asDouble());
    other += buf;
  }
  // This -1 stands behind the length digit, so the reader has to pass over it before it looks for
  // the digits at the end.
  other += ",-1}";
  DecryptResult r = decryptFileText(other, "pw");
  ASSERT_EQ(r.status, DecryptStatus::Ok);
  EXPECT_TRUE(r.content == content);
}
