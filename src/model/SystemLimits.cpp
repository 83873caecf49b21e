#include "model/SystemLimits.h"

const QString PanelModelNames[8] = {
    QString(),
    QStringLiteral("MODEL Tarsel"),
    QStringLiteral("MODEL Vorden"),
    QStringLiteral("MODEL Vordenplus"),
    QStringLiteral("MODEL Quennet"),
    QStringLiteral("MODEL Sarvel"),
    QStringLiteral("MODEL Doltam"),
    QStringLiteral("MODEL DoltamGPRS"),
};

namespace {

// One row per member, one column per panel model: before any selection, then 1 to 7.
// Three members start at a value that no model has (RadioDevicesZirel, ContactIdEvents,
// SystemEvents).
constexpr qint32 kLimits[29][8] = {
    { 64,  32,  32,  64,  32,  32,  64,  64}, // MaxUsers
    {  8,   4,   8,   8,   4,   8,   8,   8}, // ZonesPerPartition
    {  5,   1,   2,   2,   5,   5,   5,   2}, // BaseOutputs
    { 64,  64,  64,  64,  64,  64,  64,  64}, // ZoneRecords
    { 64,  16,  32,  64,  16,  32,  64,  64}, // SystemZones
    {  8,   4,   8,   8,   4,   8,   8,   8}, // AdaptationRecords
    { 17,   8,   8,  17,   8,   8,  17,  14}, // OutputRecords
    {  8,   8,   8,   8,   8,   8,   8,   8}, // PhoneRecords
    {  7,   1,   2,   7,   1,   2,   7,   7}, // InputExpansions
    {  4,   1,   2,   4,   1,   1,   4,   4}, // OutputExpansions
    {  2,   2,   2,   2,   2,   2,   2,   1}, // RadioExpansions
    {  1,   1,   1,   1,   1,   1,   1,   0}, // GsmModules
    {  1,   1,   1,   1,   1,   1,   1,   0}, // IpModules
    {  8,   4,   4,   8,   4,   4,   8,   8}, // Keypads
    {  8,   4,   4,   8,   4,   4,   8,   8}, // RfidReaders
    {  8,   4,   4,   8,   4,   4,   8,   8}, // LedsPerReader
    {  8,   4,   4,   8,   4,   4,   8,   8}, // Partitions
    {  8,   4,   4,   8,   4,   4,   8,   8}, // Programs
    {  4,   4,   4,   4,   4,   4,   4,   4}, // Groups
    { 64,  64,  64,  64,  64,  64,  64,  64}, // RadioDevices
    {112, 128, 128, 128, 128, 128, 128, 128}, // RadioDevicesZirel
    {  8,   8,   8,   8,   8,   8,   8,   8}, // ContactIdNumbers
    { 23,  28,  28,  28,  28,  28,  28,  28}, // ContactIdEvents
    { 16,  23,  23,  23,  23,  23,  23,  23}, // SystemEvents
    {  7,   7,   7,   7,   7,   7,   7,   7}, // Days
    {  8,   4,   4,   8,   4,   4,   8,   8}, // TimersPerDay
    {  8,   8,   8,   8,   8,   8,   8,   8}, // ExclusionPeriods
    { 15,  15,  15,  15,  15,  15,  15,  15}, // FptCodes
    {187, 187, 187, 187, 187, 187, 187, 187}, // MessageWords
};

constexpr TSystemLimits column(int model)
{
    const auto v = [model](int member) { return kLimits[member][model]; };
    return TSystemLimits{
        v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9),
        v(10), v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19),
        v(20), v(21), v(22), v(23), v(24), v(25), v(26), v(27), v(28),
    };
}

} // namespace

constexpr TSystemLimits InitialSystemLimits = column(0);

constexpr TSystemLimits ModelSystemLimits[7] = {column(1), column(2), column(3), column(4), column(5), column(6), column(7)};
