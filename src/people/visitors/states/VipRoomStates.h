#pragma once
// The presidential suite's steps. The sofa, bed, balcony chair and toilet seat the visitor on the
// place's first related point for the step's time, stand it up facing left-down and go on to the
// next queued task; the sink, the programme's last step, washes and leaves through the suite's
// exit. The balcony chair and the toilet share message 45: each answers only as the current state.
#include "people/fsm/TouristFSMState.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

struct TaskInfo;

class VipRoomSeatState : public TouristFSMState {
 public:
  VipRoomSeatState(Visitor* visitor, VisitorFSMState state, VisitorFSMMsg msg);
  ~VipRoomSeatState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  // The seated animation by the seat's facing.
  virtual void PlaySeated(PersonDir seatDir) = 0;
  // Whether the common messages (the cancel of the wait) reach this state.
  virtual bool TakesCommonMessages() const { return true; }
  virtual void OnSeated() {}
  virtual void OnStanding() {}

 private:
  void Seat(const std::shared_ptr<TaskInfo>& task);
  void Stand();

  VisitorFSMState state_;
  VisitorFSMMsg msg_;
  std::shared_ptr<TaskInfo> task_;
  float _visitorLocZ = 0.0f;
};

class VipRoomSofaState : public VipRoomSeatState {
 public:
  explicit VipRoomSofaState(Visitor* visitor);

 protected:
  void PlaySeated(PersonDir seatDir) override;
};

class VipRoomSleepState : public VipRoomSeatState {
 public:
  explicit VipRoomSleepState(Visitor* visitor);

 protected:
  void PlaySeated(PersonDir seatDir) override;
};

class VipRoomYangTaiChairState : public VipRoomSeatState {
 public:
  explicit VipRoomYangTaiChairState(Visitor* visitor);

 protected:
  void PlaySeated(PersonDir seatDir) override;
  bool TakesCommonMessages() const override { return false; }
};

class VipMaTongState : public VipRoomSeatState {
 public:
  explicit VipMaTongState(Visitor* visitor);

 protected:
  void PlaySeated(PersonDir seatDir) override;
  void OnSeated() override;
  void OnStanding() override;
};

class VipRoomSinkState : public TouristFSMState {
 public:
  explicit VipRoomSinkState(Visitor* visitor);
  ~VipRoomSinkState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
};

}  // namespace Marovia
