#pragma once
// A runtime on the null backend with a fixed 20 ms step, the engine log captured, and a
// component that writes its hooks into a shared journal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  std::function<void()> onUpdate;
  std::function<void()> onAwake;
  std::function<void()> onStart;

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake();
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart();
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }
  Journal* journal_;
  std::string tag_;
};

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : runtime(backend.Backends()) {
    runtime.SetFixedTimeStep(0.02);
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~CoreTest() override { engine::SetLogSink({}); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }
  Recorder* AddRecorder(engine::GameObject* object, const std::string& tag) {
    return object->AddComponent<Recorder>(&journal, tag);
  }

  // Declared before the runtime: its end runs the last OnDisable/OnDestroy into them.
  Journal journal;
  std::vector<std::string> errors;
  engine::NullBackend backend;
  engine::Runtime runtime;
};

}  // namespace enginetest
