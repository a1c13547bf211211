# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The window and its controls in pixels, from the design table: made by
# print-design-places, checked by the test design_places_current.
# shellcheck shell=bash disable=SC2034
window_place="174 120"
window_size="585 403"
place_Command4="192 328 201 33"
place_Picture1="16 64 553 249"
place_Command3="432 328 129 33"
place_Command2="24 328 129 33"
place_Command1="224 328 137 33"
place_Frame1="16 128 553 185"
place_Option4="40 152 529 25"
place_Option3="40 152 529 25"
place_Option2="40 152 529 25"
place_Option1="40 152 529 25"
place_Label8="496 8 49 25"
place_Image1="152 8 97 49"
place_Label7="216 368 153 17"
place_Label6="472 8 41 25"
place_Label5="376 8 89 25"
place_Label4="472 32 41 17"
place_Label3="376 32 89 17"
place_Label2="424 368 137 33"
place_Label1="24 72 545 73"
place_top_answer="40 152 529 25"
