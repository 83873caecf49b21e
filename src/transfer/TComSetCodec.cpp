#include "transfer/TComSet.h"

#include "codec/CodecCommon.h"
#include "codec/LoginStatus.h"
#include "codec/SectionFrame.h"
#include "model/TDM.h"

#include <algorithm>

TError TComSet::LogIn(int Command, std::uint8_t Part, bool RW)
{
    // Whatever link is chosen: bytes queued on the line belong to no exchange of ours.
    if (m_session.SerialPort)
        m_session.SerialPort->Flush();
    if (Command == 0)
        return codec::LoginSection(*this, RW);
    if (Command == 1)
        return codec::StatusSection(*this, Part);
    const codec::SectionDef *def = codec::FindSection(Command);
    if (!def)
        return LOGINADMIN;
    const codec::SectionBody *body = codec::FindSectionBody(Command);
    TDM *dm = DataModule();
    if (!body || !codec::HasSectionBody(Command, RW) || !dm)
        return DATACORRUPT;
    codec::SectionCall call{*this, *dm, dm->SystemLimits};
    call.command = Command;
    call.part = Part;
    call.rw = RW;
    call.model = dm->GetSystemType();
    const TError r = codec::RunSection(call, *def, *body);
    if (r == LOGINADMIN && call.endsSection && !RW)
        m_session.PartCounter = std::uint8_t(def->parts - 1);
    return r;
}

TError TComSet::Exchange(int command, std::uint8_t part, std::span<const std::uint8_t> block, bool rw, int recvLen)
{
    return ErrorSendData(command, part, block, rw, recvLen);
}

std::span<const std::uint8_t> TComSet::Reply() const
{
    const int n = std::clamp(ReplyDataCount(), 0, int(m_session.ReplyData.size()));
    return std::span<const std::uint8_t>(m_session.ReplyData.data(), std::size_t(n));
}

std::span<std::uint8_t> TComSet::Image()
{
    return m_session.PanelImage;
}

int TComSet::StrtoArray(std::span<std::uint8_t> data, QStringView str) const
{
    // The leading :: selects the free function; without it the member would be looked up and call
    // itself. The wrappers below need it for the same reason.
    return ::StrtoArray(data, str);
}

std::uint8_t TComSet::GetValM1M2(const QString &st) const
{
    const TDM *dm = DataModule();
    // Without a data module there is nothing to look the text up in, and the result is 0.
    return dm ? ::GetValM1M2(*dm, st) : 0;
}

QString TComSet::GetNameAssociateInput(int DeviceType, int InAssociate) const
{
    return ::GetNameAssociateInput(DeviceType, InAssociate);
}

QString TComSet::GetNameAssociateInputZirel(int DeviceTypeZirel, int InAssociate) const
{
    return ::GetNameAssociateInputZirel(DeviceTypeZirel, InAssociate);
}

std::int32_t TComSet::ToIP4(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D)
{
    return ::ToIP4(A, B, C, D);
}

std::int32_t TComSet::StringToIP4Addr(const QString &AIP4Str) const
{
    return ::StringToIP4Addr(AIP4Str);
}
