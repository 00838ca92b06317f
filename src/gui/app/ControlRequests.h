#pragma once

#include "platform/services/ControlPipe.h"
#include "platform/services/SessionBus.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

class ControlService;

// The control service's calls and properties as the control pipe's
// messages, one JSON object each:
//   {"get": "properties"}                 ->  {"properties": {"State": "counting", ...}}
//   {"call": "Pause", "arguments": [30]}  ->  {"done": true}
//                                         or  {"error": NAME, "message": TEXT}
// The service's own public slots and properties, found through its meta
// object: what it offers on the bus it offers here, with the same refusals.
QByteArray AnswerControlRequest(ControlService& service, const QByteArray& request);

QByteArray PropertiesRequest();
QByteArray CallRequest(const QString& method, const QVariantList& arguments);
// A reply as the bus gives one: properties typed as the service's own, an
// error as Refused with its message. `otherUser` is set when the pipe was
// another user's (it was told nothing).
platform::BusPeer::Reply ReplyOfExchange(const platform::PipeExchange& exchange,
                                         bool* otherUser = nullptr);
// One request to the running copy of this session, over its pipe.
platform::BusPeer::Reply AskOverPipe(const QByteArray& request, bool* otherUser = nullptr);
