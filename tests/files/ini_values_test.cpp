/*
 * Checks how settings are kept as key=value lines under [section] headers, from edits of a text in
 * memory up to files on disk. ProfileFile finds and changes the lines. Above it a Value is stored
 * as bare text where that reads back unchanged, and otherwise behind the mark "tzax:" in a quoted
 * or braced form; a single number comes back as text. readSetting and writeSetting do the same for
 * a file given by path. The last test reaches such functions by name through a registry, which
 * keeps the arguments as the called function left them.
 */
#include "files/ini_values.hpp"

#include <gtest/gtest.h>

#include "file_test_support.hpp"
#include "files/named_functions.hpp"
#include "files/profile_file.hpp"

using namespace quenlor;
using namespace quenlor::testing;

namespace {

Value nums(std::initializer_list<Value> items) { return Value::list(items); }

// Each case writes one key into a small file and checks the whole text.
TEST(ProfileFile, WritesByTheProfileRules) {
  // The blanks after Map show that a replaced line is written anew: it becomes "MAP=0" in the
  // caller's spelling, while the header [Windows] keeps its own.
  const std::string base = "; kept\n[Windows]\nMap               =1\nLogic=0\n\n[System]\nTickrate={10,1000}\n";
  struct Case {
    const char* what;
    std::string before, section, key, value, after;
  };
  // An empty value removes the key's line but leaves its header, and makes no section that was
  // missing. With two sections of one name the key is looked for in both before a line is added,
  // so Y replaces y in the second.
  const Case cases[] = {
      {"replacement in place keeps the other lines", base, "windows", "MAP", "0",
       "; kept\n[Windows]\nMAP=0\nLogic=0\n\n[System]\nTickrate={10,1000}\n"},
      {"a new key goes to the end of its section, before the blank line", base, "WINDOWS", "Scratch Pad", "1",
       "; kept\n[Windows]\nMap               =1\nLogic=0\nScratch Pad=1\n\n[System]\nTickrate={10,1000}\n"},
      {"a new section goes to the end of the file", base, "Misc.", "Messages", "1", base + "[Misc.]\nMessages=1\n"},
      {"an empty value removes the key", base, "System", "TickRate", "",
       "; kept\n[Windows]\nMap               =1\nLogic=0\n\n[System]\n"},
      {"removing a missing key changes nothing", base, "Nowhere", "x", "", base},
      {"an empty file gets the section", "", "Filters", "Propositional Logics", "1",
       "[Filters]\nPropositional Logics=1\n"},
      {"a later section of the same name is searched too", "[A]\nx=1\n[B]\n[a]\ny=2\n", "A", "Y", "3",
       "[A]\nx=1\n[B]\n[a]\nY=3\n"},
      {"CR LF lines are read and written as lines", "[A]\r\nx=1\r\n", "a", "x", "2", "[A]\nx=2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileFile f;
    f.loadText(c.before);
    ASSERT_TRUE(f.write(c.section, c.key, c.value));
    EXPECT_EQ(f.text(), c.after);
  }
}

TEST(ProfileFile, ReadsNamesWithoutCaseAndBlanksAndRefusesBrokenLines) {
  ProfileFile f;
  const std::string longValue(5000, 'v');
  // Blanks stand inside a header and on either side of "=", and CR LF is mixed with LF; none of
  // this may show in the values read.
  f.loadText(
      "; comment\n[ System ]\r\nTickrate = {10,1000}\r\n[Filters]\nPropositional Logics=1\n"
      "Mimic             =0\n[Autoload]\nAgent=\nlong=" +
      longValue + "\n");
  EXPECT_EQ(f.read("system", "TickRate"), "{10,1000}");
  EXPECT_EQ(f.read("Filters", "propositional logics"), "1");
  EXPECT_EQ(f.read("Filters", "Mimic"), "0");
  // A key that is present but empty reads as empty; only a missing key gives the default, which is
  // "<no value>" when the caller names none.
  EXPECT_EQ(f.read("Autoload", "Agent"), "");
  EXPECT_EQ(f.read("Autoload", "Map"), "<no value>");
  EXPECT_EQ(f.read("Nowhere", "Mimic", "dflt"), "dflt");
  EXPECT_EQ(f.read("Autoload", "long"), longValue) << "long values are not cut";

  // Each refused write would break the line structure. A line end would start another line, "k=x"
  // with value v would read back as key k with value "x=v", and a "]" would end the header early.
  // The text must stay as it was.
  const std::string before = f.text();
  EXPECT_FALSE(f.write("A", "k", "two\nlines"));
  EXPECT_FALSE(f.write("A", "k\r", "v"));
  EXPECT_FALSE(f.write("A", "k=x", "v"));
  EXPECT_FALSE(f.write("A]", "k", "v"));
  EXPECT_FALSE(f.write("A", "  ", "v"));
  EXPECT_EQ(f.text(), before);
}

TEST(IniValues, StoredTextsAndRoundTrips) {
  // Code 7 is not a plain text character, so this list is stored as numbers although it begins
  // with "Hi".
  const Value hiBell = nums({Value(72), Value(105), Value(7)});
  const Value tabbed = Value::list({Value::text("a\tb"), Value(3)});
  const Value twoLines = Value::text("line one\nline two\r");
  struct Case {
    const char* what;
    Value written;
    std::string stored;
    // Kept apart from the written value because the type of a single number is lost: 2.5 is stored
    // without a mark and comes back as the text "2.5".
    Value readBack;
  };
  // Some texts need quotes to survive. A bare "tzax:{1}" would read back as the list {1}, blanks
  // at the ends would be dropped by the profile reader, and a line end would be refused by write.
  const Case cases[] = {
      {"0 is stored as text and read as text", Value(0), "0", Value::text("0")},
      {"2.5 likewise", Value(2.5), "2.5", Value::text("2.5")},
      {"one third keeps ten digits", Value(1.0 / 3), "0.3333333333", Value::text("0.3333333333")},
      {"a plain text as itself", Value::text("C:Agents/x.qnx"), "C:Agents/x.qnx", Value::text("C:Agents/x.qnx")},
      {"a list of numbers", nums({Value(1), Value(2.5)}), "tzax:{1, 2.5}", nums({Value(1), Value(2.5)})},
      {"a text with code 7 as its codes", hiBell, "tzax:{72, 105, 7}", hiBell},
      {"a tab in a nested list escaped", tabbed, "tzax:{\"a\\tb\", 3}", tabbed},
      {"quotes and backslashes escaped", Value::list({Value::text("q\"'\\")}), "tzax:{\"q\\\"\\'\\\\\"}",
       Value::list({Value::text("q\"'\\")})},
      {"a text with line ends serialised", twoLines, "tzax:\"line one\\nline two\\r\"", twoLines},
      {"a text that looks serialised", Value::text("tzax:{1}"), "tzax:\"tzax:{1}\"", Value::text("tzax:{1}")},
      {"blanks at the ends kept", Value::text(" pad "), "tzax:\" pad \"", Value::text(" pad ")},
      {"a list of texts (the To-Do list)", textList({"buy milk", "ring"}), "tzax:{\"buy milk\", \"ring\"}",
       textList({"buy milk", "ring"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(iniTextOf(c.written), c.stored);
    ProfileFile f;
    ASSERT_TRUE(writeIniValue(f, "S", "k", c.written));
    EXPECT_EQ(readIniValue(f, "S", "k", "<no value>"), c.readBack);
  }
  // The mark counts only with its colon. With nothing readable behind it the result is 0, not the
  // default and not the raw text.
  EXPECT_EQ(iniValueOf("tzax"), Value::text("tzax")) << "four characters are a text";
  EXPECT_EQ(iniValueOf("tzax:"), Value(0));
  EXPECT_EQ(iniValueOf("tzax:{1,"), Value(0)) << "a stored value that does not read gives 0";
  EXPECT_EQ(valueOfText("{10,1000}"), nums({Value(10), Value(1000)}));
  EXPECT_TRUE(isPlainText(Value::list()));
  // Tab, CR, LF and 255 count as plain text, while 31 and 256 below do not. Being plain is not
  // enough to be stored bare, as the text with line ends above shows.
  EXPECT_TRUE(isPlainText(Value::text("\t\r\n\xff")));
  EXPECT_FALSE(isPlainText(Value(65)));
  EXPECT_FALSE(isPlainText(Value::list({Value::text("a")})));
  EXPECT_FALSE(isPlainText(nums({Value(31)})));
  EXPECT_FALSE(isPlainText(nums({Value(256)})));
  // The empty list prints as an empty text, not as "{}".
  EXPECT_EQ(serialiseValue(Value::list()), "\"\"");
}

TEST(IniValues, ThroughTheRegistryOnDisk) {
  ScratchDir dir;
  const std::string file = dir.file("settings.ini");
  // A missing file is no error: it reads as if the key were missing.
  EXPECT_EQ(readSetting(file, "System", "Tickrate", "<no value>"), Value::text("<no value>")) << "missing file";
  ASSERT_TRUE(writeSetting(file, "System", "Tickrate", nums({Value(10), Value(1000)})));
  ASSERT_TRUE(writeSetting(file, "Autoload", "Agent", Value::text("Agents/a.qnx")));
  // [Autoload] is already the last section, yet the new key must join [System] above it.
  ASSERT_TRUE(writeSetting(file, "System", "Dianetics", Value(1)));
  EXPECT_EQ(slurp(file), "[System]\nTickrate=tzax:{10, 1000}\nDianetics=1\n[Autoload]\nAgent=Agents/a.qnx\n");
  EXPECT_EQ(readSetting(file, "system", "TickRate", "<no value>"), nums({Value(10), Value(1000)}));
  const std::string longText(3000, 'x');
  ASSERT_TRUE(writeSetting(file, "Exit Options", "To Do List", Value::text(longText)));
  EXPECT_EQ(readSetting(file, "Exit Options", "To Do List", ""), Value::text(longText));
  // Writing an empty text removes the key, so the next read gives the default; an empty setting
  // can't be told from a missing one.
  ASSERT_TRUE(writeSetting(file, "Autoload", "Agent", Value::text("")));
  EXPECT_EQ(readSetting(file, "Autoload", "Agent", "<no value>"), Value::text("<no value>"));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"settings.ini"}) << "rewritten in place, no leftovers";

  std::string error;
  // Folders are not created on the way; the write fails and the reason goes into the optional last
  // argument.
  EXPECT_FALSE(writeSetting(dir.file("no/such/folder/x.ini"), "A", "k", Value(1), &error));
  EXPECT_FALSE(error.empty());
}

TEST(FunctionRegistry, CallsByNameAndFailsWithoutEnding) {
  FunctionRegistry r;
  std::string error;
  // A name of two characters is refused when it is defined, not when it is called.
  EXPECT_FALSE(r.define(
      "ab", 0, [](std::vector<Value>&) { return 0; }, &error));
  EXPECT_NE(error.find("too short"), std::string::npos);
  // Two names alike at the third character from the end are told apart.
  ASSERT_TRUE(r.define("fillText", 1, [](std::vector<Value>& a) {
    // The function gets the argument list by reference. What it puts there is read afterwards
    // through lastCallArguments, while its return value goes into the call's result.
    a[0] = Value::text("filled");
    return 6;
  }));
  ASSERT_TRUE(r.define("killText", 1, [](std::vector<Value>& a) {
    a[0] = Value::text("");
    return 0;
  }));
  NamedCall c = r.call("fillText", {Value::text("     ")});
  EXPECT_TRUE(c.ok);
  EXPECT_EQ(c.result, 6);
  EXPECT_EQ(r.lastCallArguments(), std::vector<Value>{Value::text("filled")});
  EXPECT_EQ(r.call("killText", {Value::text("x")}).result, 0);
  EXPECT_EQ(r.lastCallArguments(), std::vector<Value>{Value::text("")});

  // An undefined name gives a failed call whose error quotes the name; nothing is thrown.
  NamedCall missing = r.call("neverDefined", {Value(1)});
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("\"neverDefined\""), std::string::npos);
  EXPECT_FALSE(r.call("fillText", {}).ok) << "too few arguments";

  // The profile functions under their names; a null (0) text reads as empty.
  FunctionRegistry p;
  defineProfileFunctions(p);
  ScratchDir dir;
  const std::string file = dir.file("p.ini");
  EXPECT_EQ(
      p.call("WritePrivateProfileStringA", {Value::text("S"), Value::text("k"), Value::text("v"), Value::text(file)})
          .result,
      1);
  // The arguments are section, key, default, buffer, buffer size and file. The text found replaces
  // the buffer, argument 3, and the result is its length, 1 for "v".
  NamedCall got =
      p.call("GetPrivateProfileStringA", {Value::text("s"), Value::text("K"), Value::text("d"),
                                          Value::text(std::string(1023, ' ')), Value(1023), Value::text(file)});
  EXPECT_EQ(got.result, 1);
  EXPECT_EQ(p.lastCallArguments()[3], Value::text("v"));
  // The 0 in place of the value acts as an empty text and removes the key, so only the header is
  // left in the file.
  EXPECT_EQ(
      p.call("WritePrivateProfileStringA", {Value::text("S"), Value::text("k"), Value(0), Value::text(file)}).result,
      1);
  EXPECT_EQ(slurp(file), "[S]\n");
}

}  // namespace
