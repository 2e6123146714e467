#pragma once
// Class-wide values of game classes (instance slots, static fields): one of each type per
// application, created on first use and kept across scene reloads.

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Application;

class ClassWideValues {
 public:
  template <class T>
  T& get() {
    auto& slot = values_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

// The class-wide values of one running application.
ClassWideValues& classWide(Application& app);

template <class T>
T& classWide(Application& app) {
  return classWide(app).get<T>();
}

}  // namespace platform
