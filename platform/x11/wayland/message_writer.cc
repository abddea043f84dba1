#include "platform/x11/wayland/message_writer.h"

namespace pindrel::x11 {

namespace {

bool AppendShortcuts(const SdBusLibrary& f, sd_bus_message* m,
                     const std::vector<PortalShortcut>& shortcuts) {
  if (f.openContainer(m, SD_BUS_TYPE_ARRAY, "(sa{sv})") < 0) {
    return false;
  }
  for (const PortalShortcut& shortcut : shortcuts) {
    if (f.openContainer(m, SD_BUS_TYPE_STRUCT, "sa{sv}") < 0 ||
        f.appendBasic(m, SD_BUS_TYPE_STRING, shortcut.id.c_str()) < 0 ||
        !AppendOptions(f, m,
                       {{"description", shortcut.description},
                        {"preferred_trigger", shortcut.preferredTrigger}}) ||
        f.closeContainer(m) < 0) {
      return false;
    }
  }
  return f.closeContainer(m) >= 0;
}

bool AppendValue(const SdBusLibrary& f, sd_bus_message* m, const PortalOption& option) {
  if (const auto* text = std::get_if<std::string>(&option.value)) {
    return f.append(m, "v", "s", text->c_str()) >= 0;
  }
  if (const auto* number = std::get_if<std::uint32_t>(&option.value)) {
    return f.append(m, "v", "u", *number) >= 0;
  }
  if (const auto* flag = std::get_if<bool>(&option.value)) {
    return f.append(m, "v", "b", static_cast<int>(*flag)) >= 0;
  }
  const auto& shortcuts = std::get<std::vector<PortalShortcut>>(option.value);
  return f.openContainer(m, SD_BUS_TYPE_VARIANT, "a(sa{sv})") >= 0 &&
         AppendShortcuts(f, m, shortcuts) && f.closeContainer(m) >= 0;
}

}  // namespace

bool AppendOptions(const SdBusLibrary& f, sd_bus_message* m,
                   const std::vector<PortalOption>& options) {
  if (f.openContainer(m, SD_BUS_TYPE_ARRAY, "{sv}") < 0) {
    return false;
  }
  for (const PortalOption& option : options) {
    if (f.openContainer(m, SD_BUS_TYPE_DICT_ENTRY, "sv") < 0 ||
        f.appendBasic(m, SD_BUS_TYPE_STRING, option.key.c_str()) < 0 ||
        !AppendValue(f, m, option) || f.closeContainer(m) < 0) {
      return false;
    }
  }
  return f.closeContainer(m) >= 0;
}

}  // namespace pindrel::x11
