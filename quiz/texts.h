// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quiz {

// The texts the test logic puts on the window, exactly as the pupil sees them.
inline constexpr std::string_view MessageTitle = "Внимание!";
inline constexpr std::string_view ChooseAnswerMessage = "Выберите ответ";
inline constexpr std::string_view PressCheckMessage = "Нажмите кнопку ПРОВЕРИТЬ";
inline constexpr std::string_view ShowTeacherMessage = "Покажите результат учителю";

inline constexpr std::string_view FrameCaption = "Выберите ответ (изменения вносите до ПРОВЕРКИ)";
inline constexpr std::string_view QuestionTotalCaption = "из 14";
inline constexpr std::string_view AnswerAcceptedCaption = "Ответ принят";

}  // namespace quiz
