// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/question_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace {

using quiz::Control;
using quiz::QuestionBank;

// Characters, not bytes: UTF-8 continuation bytes do not start a character.
std::size_t characterCount(std::string_view text) {
    // The top two bits of a continuation byte are 10, so masking with 0xC0 gives 0x80. The letter
    // Ф is the bytes D0 A4: D0 gives C0 and is counted, A4 gives 80 and is not, which makes one
    // character.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// The keys are written out by hand, so changing a key in the table means changing it here too. Ids
// start at 1 and the array at 0: question 4 is compared with expected[3], Option3.
TEST(QuestionBank, KeysInIdOrder) {
    const std::array<Control, quiz::QuestionCount> expected{
        Control::Option2, Control::Option1, Control::Option1, Control::Option3, Control::Option1,
        Control::Option4, Control::Option3, Control::Option2, Control::Option1, Control::Option2,
        Control::Option4, Control::Option1, Control::Option2, Control::Option3};
    for (int id = 1; id <= quiz::QuestionCount; ++id) {
        EXPECT_EQ(QuestionBank::Row(id).KeyOption, expected[static_cast<std::size_t>(id - 1)])
            << "question " << id;
    }
}

// The same four options answer two different questions, so a key belongs to its row and cannot be
// found from the option texts alone.
TEST(QuestionBank, RowsFiveAndEightShareTheirOptionsButNotTheirKeys) {
    const quiz::Question& five = QuestionBank::Row(5);
    const quiz::Question& eight = QuestionBank::Row(8);
    EXPECT_EQ(five.Options, eight.Options);
    EXPECT_EQ(five.Options[0], "нагревания и сильных магнитных полей");
    EXPECT_EQ(five.KeyOption, Control::Option1);
    EXPECT_EQ(eight.KeyOption, Control::Option2);
}

TEST(QuestionBank, LongestQuestionKeepsAllItsCharacters) {
    const std::string_view thirteen = QuestionBank::Row(13).Text;
    EXPECT_EQ(thirteen,
              "Какой минимальный объем дискового пространства может занимать файл на жестком "
              "диске (FAT32)?");
    // The count is in characters: 73 of the 92 are Cyrillic letters of two bytes each, so size()
    // would give 165.
    EXPECT_EQ(characterCount(thirteen), 92U);
    for (int id = 1; id <= quiz::QuestionCount; ++id) {
        // Row 13 sets the upper limit for the whole table; a longer question added later fails
        // here, while one of equal length passes.
        EXPECT_LE(characterCount(QuestionBank::Row(id).Text), 92U) << "question " << id;
    }
}

// Options is indexed from 0, so Options[3] is the text for Option4. A shifted column or row would
// put a different text in one of these places.
TEST(QuestionBank, TextsAreWhereTheTableHasThem) {
    // A row from each end and one from the middle, each text in its own control's place.
    EXPECT_EQ(QuestionBank::Row(1).Text,
              "Какой тип принтера целесообразно использовать для печати финансовых документов?");
    EXPECT_EQ(QuestionBank::Row(1).Options[3], "Матричный, лазерный (ч/б)");
    EXPECT_EQ(QuestionBank::Row(10).Text, "Файл - это:");
    EXPECT_EQ(QuestionBank::Row(10).Options[1], "программа или данные на диске, имеющие имя");
    EXPECT_EQ(QuestionBank::Row(14).Options[0],
              "копирование файлов ОС с дискеты или CD-диска на жесткий диск");
    EXPECT_EQ(QuestionBank::Row(14).Options[3], "копирование BIOS на жесткий диск");
    for (int id = 1; id <= quiz::QuestionCount; ++id) {
        const quiz::Question& row = QuestionBank::Row(id);
        EXPECT_FALSE(row.Text.empty());
        // The member function empty serves as the projection, so none_of tests its result for each
        // option; one blank option fails the row.
        EXPECT_TRUE(std::ranges::none_of(row.Options, &std::string_view::empty)) << id;
    }
}

}  // namespace
