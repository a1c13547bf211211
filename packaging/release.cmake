# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Each release is recorded once, in debian/changelog. The latest entry's version and date, the
# date as YYYY-MM-DD, in VEDOZNAY_RELEASE_VERSION and VEDOZNAY_RELEASE_DATE.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} release_head LIMIT_COUNT 1)
file(STRINGS ${changelog} release_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH "^vedoznay \\(([^)]+)\\)" _ "${release_head}")
set(VEDOZNAY_RELEASE_VERSION ${CMAKE_MATCH_1})
string(REGEX MATCH ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " _ "${release_trailer}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
if(NOT VEDOZNAY_RELEASE_VERSION OR month EQUAL -1)
    message(FATAL_ERROR "${changelog} does not start with a release entry")
endif()
# Two digits each: 100 more, less the leading 1.
math(EXPR month "${month} + 101")
math(EXPR day "${CMAKE_MATCH_1} + 100")
string(SUBSTRING ${month} 1 2 month)
string(SUBSTRING ${day} 1 2 day)
set(VEDOZNAY_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})
