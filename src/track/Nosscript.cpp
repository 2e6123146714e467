#include "track/Nosscript.h"

namespace game {

namespace {
struct NosscriptClassWide {
  bool isbo = false;
};
}  // namespace

bool& Nosscript::isbo(platform::Application& app) {
  return app.classWide<NosscriptClassWide>().isbo;
}

void Nosscript::describe(platform::Registry& r, int order) {
  r.add<Nosscript>("Nosscript", order).classField("isbo", &Nosscript::isbo);
}

}  // namespace game
