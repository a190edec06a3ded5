#include "FactoryModel.h"

#include <mutex>

#include <gtest/gtest.h>

#include "TempHome.h"
#include "format/ObjTypeCode.h"

namespace
{
    std::unique_ptr<QorClass>& instance()
    {
        static std::unique_ptr<QorClass> qor;
        return qor;
    }

    // The simulated instrument asks for the banks on its delivery thread, tests on theirs.
    std::mutex& instanceLock()
    {
        static std::mutex lock;
        return lock;
    }

    // The engine holds components: it must go before the JUCE initialiser of main does.
    struct ReleaseAtEnd final : ::testing::Environment
    {
        void TearDown() override { FactoryModel::release(); }
    };

    [[maybe_unused]] auto* const releaseAtEnd = ::testing::AddGlobalTestEnvironment (new ReleaseAtEnd());
} // namespace

QorClass& FactoryModel::get()
{
    const std::lock_guard<std::mutex> lock (instanceLock());
    auto& qor = instance();
    if (qor == nullptr)
    {
        const TempHome home;
        qor = std::make_unique<QorClass>();
        qor->createModelObjects();
        for (const int type : { (int) ObjTypeCode::program, (int) ObjTypeCode::setup, (int) ObjTypeCode::fxChain })
            qor->loadBank (type);
    }
    return *qor;
}

void FactoryModel::release()
{
    const std::lock_guard<std::mutex> lock (instanceLock());
    instance().reset();
}
