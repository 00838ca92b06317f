#include "platform/services/ControlPipe.h"

namespace platform
{

// Linux programs reach each other on the session bus; there is no pipe.

bool ControlPipeIsTheWay()
{
    return false;
}

QString ControlPipeName()
{
    return {};
}

struct PipeServer::Worker
{
};

PipeServer::PipeServer(Handler, Logger) {}

PipeServer::~PipeServer() = default;

PipeServer::Listening PipeServer::Listen(const QString&)
{
    return Listening::NoPipe;
}

PipeExchange ExchangeOverPipe(const QByteArray&, int, const QString&)
{
    return {};
}

} // namespace platform
