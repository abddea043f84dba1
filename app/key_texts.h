// The window's texts that name a key, following the keys the user chose: the title and its label
// 提示标签9 (the hide and quit keys), 提示标签7 and 提示标签8 (the capture keys), the capture
// messages, and the start button's key caption. With the default keys every text and picture stays
// as it is.
#pragma once

#include <string>

#include "clicker/corner_capture.h"
#include "options/options.h"
#include "platform/platform_ops.h"

namespace pindrel {

// The action's name in the status line and the menu: 取左上角, 取右下角, 启动, 隐藏/显示, 退出.
std::string_view KeyActionName(KeyAction action);

// The name the texts give the key of `action`: the chosen key's name, or 无 for no key.
std::string ShownKeyName(const Options& options, KeyAction action);

// Rewrites the window's texts that name a key whose choice differs from the default, and has the
// start button name a start key other than F9.
void NameChosenKeys(PlatformOps& platform, const Options& options);

// Rewrites the texts that name a key whose choice differs between `before` and `after`, the start
// button's caption included.
void RenameKeys(PlatformOps& platform, const Options& before, const Options& after);

}  // namespace pindrel
