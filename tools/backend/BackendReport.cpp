#include "tools/backend/BackendReport.h"

#include "tools/backend/Database.h"
#include "tools/backend/Seed.h"

namespace Backend {

void WriteBackendReport(Database& database, const Seed& seed, std::ostream& out) {
    out << "Accounts:\n";
    for (const AccountRow& account : database.Accounts()) {
        out << "  " << account.id << "  " << account.email << "  created " << account.createdAt;
        if (!account.lastLoginAt.empty()) out << "  last sign-in " << account.lastLoginAt;
        if (account.deletedAt) out << "  deleted " << *account.deletedAt;
        for (const EmailAuthRow& auth : database.EmailAuths(account.id)) out << "  e-mail sign-in " << auth.email;
        out << "\n";
    }
    out << "Devices:\n";
    for (const DeviceRow& device : database.AllDevices())
        out << "  account " << device.accountId << "  " << device.deviceId << "  " << device.deviceName << "  OS "
            << device.deviceOs << "\n";
    out << "Custom data:\n";
    for (const CustomDataRow& data : database.AllCustomData())
        out << "  " << data.storeKey << " / " << data.key << " = " << data.json << "\n";
    out << "Events:\n";
    for (const auto& [name, count] : database.EventCounts()) out << "  " << name << "  " << count << "\n";
    out << "A/B assignments:\n";
    for (const AssignmentRow& assignment : database.Assignments()) {
        const AbTestSeed* test = seed.FindAbTest(assignment.testId);
        out << "  test " << assignment.testId;
        if (test != nullptr) out << " (" << test->name << ")";
        out << "  account " << assignment.accountId << "  variant " << assignment.variant;
        if (test != nullptr && assignment.variant >= 0 && static_cast<std::size_t>(assignment.variant) < test->variants.size())
            out << " " << test->variants[static_cast<std::size_t>(assignment.variant)];
        out << "\n";
    }
}

}  // namespace Backend
