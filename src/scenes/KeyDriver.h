#pragma once
// What the headless driver asks of keyboard play: the command "key NAME" (one press, then one
// frame) and the dump sections "focus" (what the keys point at, with its label, and the card
// picked up) and "labels" (the focused object's label and those of every visible pile, card and
// control the keys can reach).
#include "scenes/GameDriver.h"

void RegisterKeyDriver(const GameDriverHost& host);
