/*
 * Turns the control pipe's JSON messages into calls on a ControlService, and its answers back into
 * replies shaped like the bus's. On the answering side, AnswerControlRequest parses one object. It
 * either serves a properties read from the service's status or hands a call to Invoke. Invoke
 * finds a public slot of ControlService by name through its meta object, types the JSON arguments
 * to that slot's parameters, and reads any refusal the slot left through TakeRefusal. On the
 * asking side, PropertiesRequest and CallRequest build the messages, and ReplyOfExchange turns the
 * pipe's outcome into a BusPeer reply, typing properties by the same meta object.
 */
#include "gui/app/ControlRequests.h"

#include "core/control/ControlStatus.h"
#include "gui/app/ControlService.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>

#include <array>
#include <cmath>
#include <limits>

namespace
{
const QString kGet = QStringLiteral("get");
const QString kProperties = QStringLiteral("properties");
const QString kCall = QStringLiteral("call");
const QString kArguments = QStringLiteral("arguments");
const QString kDone = QStringLiteral("done");
const QString kError = QStringLiteral("error");
const QString kMessage = QStringLiteral("message");

// The texts' context in the catalogues.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ControlRequests)
};

QByteArray Json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The error name is the bus's own string for the type, so a pipe caller sees the same names a bus
// caller would.
QByteArray Error(QDBusError::ErrorType type, const QString& message)
{
    return Json({{kError, QDBusError::errorString(type)}, {kMessage, message}});
}

// A JSON value as the type a slot or property has, or an invalid variant
// where it is not exactly one (a fraction, a number beyond the type, a
// string for a number): the bus's types are strict too.
template <typename T> QVariant Integer(const QJsonValue& value)
{
    if (!value.isDouble())
        return {};
    const double number = value.toDouble();
    // Doubles hold every integer up to 2^53 exactly; none beyond is asked for.
    constexpr double kExact = 9007199254740992.0;
    // For int: 3.0 passes; 3.5 fails the floor test; 3e9 is above the int maximum and fails. For
    // uint, -1 fails because lowest() is 0.
    if (std::floor(number) != number || std::fabs(number) > kExact ||
        number < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        number > static_cast<double>(std::numeric_limits<T>::max()))
        return {};
    // The cast cannot overflow here, since the range was checked just above.
    return QVariant::fromValue(static_cast<T>(number));
}

// Only these six types are mapped, and a bool needs a JSON true or false, not 0 or 1. Any other
// type gives an invalid variant, which Invoke treats as a mismatch.
QVariant Typed(const QJsonValue& value, QMetaType type)
{
    switch (type.id())
    {
    case QMetaType::Int: return Integer<int>(value);
    case QMetaType::UInt: return Integer<uint>(value);
    case QMetaType::LongLong: return Integer<qlonglong>(value);
    case QMetaType::ULongLong: return Integer<qulonglong>(value);
    case QMetaType::Bool: return value.isBool() ? QVariant(value.toBool()) : QVariant();
    case QMetaType::QString: return value.isString() ? QVariant(value.toString()) : QVariant();
    default: return {};
    }
}

QByteArray Invoke(ControlService& service, const QString& name, const QJsonArray& arguments)
{
    // The service's own public slots alone: not QObject's (deleteLater).
    const QMetaObject* meta = &ControlService::staticMetaObject;
    bool named = false;
    // Overloads are tried in declaration order, and the first whose count and types both match is
    // invoked.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
    {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Public ||
            QString::fromLatin1(method.name()) != name)
            continue;
        // Once the name is found, a later failure is reported as InvalidArgs rather than
        // UnknownMethod.
        named = true;
        // Only three arguments are passed to invoke below, so a call with more never matches.
        if (method.parameterCount() != arguments.size() || arguments.size() > 3)
            continue;
        std::array<QVariant, 3> values;
        bool typed = true;
        for (int a = 0; a < arguments.size(); ++a)
        {
            values[a] = Typed(arguments.at(a), method.parameterMetaType(a));
            typed = typed && values[a].isValid();
        }
        if (!typed)
            continue;
        // Unused positions get an empty QGenericArgument. The data pointers point into `values`,
        // which outlives the invoke.
        const auto argument = [&](int a)
        {
            return a < arguments.size()
                       ? QGenericArgument(values[a].metaType().name(), values[a].constData())
                       : QGenericArgument();
        };
        // Clears any refusal left from an earlier call, so that the one read after the invoke
        // belongs to this call alone.
        service.TakeRefusal();
        // A failed invoke leaves the loop, and since `named` is set, it is reported as wrong
        // arguments.
        if (!method.invoke(&service, Qt::DirectConnection, argument(0), argument(1), argument(2)))
            break;
        const ControlService::Refusal refusal = service.TakeRefusal();
        if (!refusal.name.isEmpty())
            return Json({{kError, refusal.name}, {kMessage, refusal.message}});
        return Json({{kDone, true}});
    }
    if (named)
        return Error(QDBusError::InvalidArgs,
                     Text::tr("The call %1 does not take these arguments").arg(name));
    return Error(QDBusError::UnknownMethod, Text::tr("Kindrest has no call %1").arg(name));
}
} // namespace

QByteArray AnswerControlRequest(ControlService& service, const QByteArray& request)
{
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(request, &parsed);
    // For anything but an object this is empty; the check below rejects parse errors and arrays
    // alike.
    const QJsonObject object = document.object();
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        return Error(QDBusError::InvalidArgs, Text::tr("The request is not one Kindrest reads"));
    // Only exactly {"get":"properties"} asks for properties; any extra key makes it no request.
    if (object.size() == 1 && object.value(kGet) == kProperties)
        return Json({{kProperties, QJsonObject::fromVariantMap(PropertiesOf(service.Status()))}});
    const QJsonValue arguments = object.value(kArguments);
    // A call needs "call" as a string, with at most an "arguments" array beside it.
    // {"call":"Resume"} runs with no arguments, while {"call":"Resume","x":1} is refused.
    if (object.value(kCall).isString() && (arguments.isArray() || arguments.isUndefined()) &&
        object.size() == (arguments.isUndefined() ? 1 : 2))
        return Invoke(service, object.value(kCall).toString(), arguments.toArray());
    return Error(QDBusError::InvalidArgs, Text::tr("The request is not one Kindrest reads"));
}

QByteArray PropertiesRequest()
{
    return Json({{kGet, kProperties}});
}

// The arguments key is always written, as an empty array when there are none, which
// AnswerControlRequest accepts.
QByteArray CallRequest(const QString& method, const QVariantList& arguments)
{
    return Json({{kCall, method}, {kArguments, QJsonArray::fromVariantList(arguments)}});
}

platform::BusPeer::Reply ReplyOfExchange(const platform::PipeExchange& exchange, bool* otherUser)
{
    using Reply = platform::BusPeer::Reply;
    using Exchange = platform::PipeExchange;
    Reply reply;
    // Set before the switch, from the Refused status alone, so the caller can tell it apart from
    // NotRunning.
    if (otherUser != nullptr)
        *otherUser = exchange.status == Exchange::Refused;
    switch (exchange.status)
    {
    case Exchange::Done: break;
    case Exchange::NotRunning:
    // Both outcomes read as not running to the caller; only `otherUser` separates them.
    case Exchange::Refused: reply.status = Reply::NotRunning; return reply;
    case Exchange::NotAnswering: reply.status = Reply::NotAnswering; return reply;
    }
    // A reply that is none of ours: the copy does not answer as it should.
    reply.status = Reply::NotAnswering;
    const QJsonDocument document = QJsonDocument::fromJson(exchange.reply);
    const QJsonObject object = document.object();
    // Only a JSON true counts as done; a 1 or a "true" falls through to the checks below.
    if (object.value(kDone) == true)
    {
        reply.status = Reply::Done;
    }
    else if (object.value(kError).isString())
    {
        // Only the message is kept; the error's name is dropped.
        reply.status = Reply::Refused;
        reply.message = object.value(kMessage).toString();
    }
    else if (object.value(kProperties).isObject())
    {
        // Typed as the service's properties are, as they come over the bus;
        // one this build does not know keeps its JSON form.
        const QJsonObject properties = object.value(kProperties).toObject();
        const QMetaObject* meta = &ControlService::staticMetaObject;
        QVariantMap map;
        for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        {
            // A name this build lacks gives -1. An index below propertyOffset belongs to QObject
            // (objectName). Both keep the JSON value.
            const int index = meta->indexOfProperty(it.key().toLatin1().constData());
            // A known property whose JSON type does not match is stored as an invalid QVariant.
            map.insert(it.key(), index >= meta->propertyOffset()
                                     ? Typed(it.value(), meta->property(index).metaType())
                                     : it.value().toVariant());
        }
        reply.status = Reply::Done;
        reply.value = map;
    }
    return reply;
}

platform::BusPeer::Reply AskOverPipe(const QByteArray& request, bool* otherUser)
{
    // The pipe uses the same timeout as a bus call.
    return ReplyOfExchange(platform::ExchangeOverPipe(request, platform::kBusCallTimeoutMs),
                           otherUser);
}
