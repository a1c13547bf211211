#pragma once

#include <string_view>

namespace quiz {

// The texts the test logic puts on the window, exactly as the pupil sees them.
inline constexpr std::string_view kMessageTitle = "Внимание!";
inline constexpr std::string_view kChooseAnswerMessage = "Выберите ответ";
inline constexpr std::string_view kPressCheckMessage = "Нажмите кнопку ПРОВЕРИТЬ";
inline constexpr std::string_view kShowTeacherMessage = "Покажите результат учителю";

inline constexpr std::string_view kFrameCaption = "Выберите ответ (изменения вносите до ПРОВЕРКИ)";
inline constexpr std::string_view kQuestionTotalCaption = "из 14";
inline constexpr std::string_view kAnswerAcceptedCaption = "Ответ принят";

}  // namespace quiz
