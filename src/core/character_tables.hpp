#pragma once
// The constant language tables that the text and word helpers read: the two
// alphabets, the five punctuation classes, the weight step by which the
// language maps learn, and the alias lists through which users type
// part-of-speech tags and sentence roles. Built once, never changed.

#include <cstddef>

#include "core/value.hpp"

namespace quenlor {

// Every new weighted record starts at this weight and every repeat adds it.
inline constexpr double kWeightStep = 1e-250;

// The workbench splits a text into this many word slots.
inline constexpr std::size_t kWordSlots = 1000;

// {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}.
const Value& letterAlphabets();

// Five texts; a character's class is the position of the first text that
// holds it. Several characters stand in more than one text on purpose.
const Value& punctuationClasses();

// 24 lists of lower-case words; list k names part-of-speech tag k.
const Value& posAliasLists();

// Three lists of words naming the sentence roles 1 subject, 2 object,
// 3 verb; the first word of each list is the role's name.
const Value& roleAliasLists();

// {1, 2, 3}: entry k is the code of role list k.
const Value& roleCodes();

}  // namespace quenlor
