#pragma once

#include <optional>
#include <string_view>

#include "control.h"

namespace ui {

// How a screen reader names a control whose caption alone would not say what it is.
struct AccessibleNaming {
    // Spoken while the caption is empty.
    std::string_view WhenEmpty;
    // Put before a caption that is only a number, so that the count says what it counts.
    std::string_view Counted;
};

// None for a control whose caption or picture names it as it stands.
constexpr std::optional<AccessibleNaming> accessibleNamingOf(quiz::Control control) {
    using enum quiz::Control;
    switch (control) {
        case Label1:
            return AccessibleNaming{"Текст вопроса", ""};
        case Label4:
            return AccessibleNaming{"Число ошибок", "Число ошибок: "};
        case Label6:
            return AccessibleNaming{"Номер вопроса", "Номер вопроса: "};
        case Label7:
            return AccessibleNaming{"Строка состояния", ""};
        case Label8:
            return AccessibleNaming{"Всего вопросов", ""};
        case Option1:
            return AccessibleNaming{"Вариант ответа 1", ""};
        case Option2:
            return AccessibleNaming{"Вариант ответа 2", ""};
        case Option3:
            return AccessibleNaming{"Вариант ответа 3", ""};
        case Option4:
            return AccessibleNaming{"Вариант ответа 4", ""};
        case Frame1:
            return AccessibleNaming{"Варианты ответа", ""};
        case Picture1:
            return AccessibleNaming{
                "Компьютер: монитор, системный блок, клавиатура, мышь и колонки", ""};
        case Image1:
            return AccessibleNaming{"Компьютер", ""};
        default:
            return std::nullopt;
    }
}

}  // namespace ui
