/*
 * Registers the boost label and keeps its flag in class-wide storage, shared by the components of
 * one application.
 */
#include "track/Nosscript.h"

#include "platform/runtime/ClassWide.h"

#include "platform/reflect/Registry.h"

namespace game {

namespace {
// A struct of its own gives the flag a separate class-wide entry, which starts out false.
struct NosscriptClassWide {
  bool isbo = false;
};
}  // namespace

bool& Nosscript::isbo(platform::Application& app) {
  return platform::classWide<NosscriptClassWide>(app).isbo;
}

void Nosscript::describe(platform::Registry& r, int order) {
  r.add<Nosscript>("Nosscript", order).classField("isbo", &Nosscript::isbo);
}

}  // namespace game
