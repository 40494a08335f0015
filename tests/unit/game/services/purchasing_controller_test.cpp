/*
 * Runs the purchasing controller against the store and checks the path of a purchase: the store
 * reports it, the controller raises an event, a caller credits it through a callback, the
 * transaction goes into a ledger in the preferences, and the store gets its confirmation. Start()
 * has to come before Listen(), which subscribes to the controller's events. Some tests buy through
 * the store's dialog, while others hand OnPurchase() made-up transactions, which makes repeated
 * reports easy to stage. The ledger text is the state that outlives a report, so tests that plant
 * text there steer what is credited afterwards. The parser of that text is also tested alone, with
 * no scene or store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/services/PurchasingController.h"
#include "platform/PlatformConfig.h"
#include "platform/Store.h"
#include "support/TestHost.h"
#include "support/platform/ServiceReset.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

using platform::Store;
using Purchasing::PurchasingController;
using Purchasing::PurchasingProductData;

constexpr const char* kCoins = "com.quorvane.words.puzzle.product1";

// The controller in a scene of its own over the shipped catalogue, with its store and preference
// store in a data folder of their own; the events it raises are recorded.
class PurchasingControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The paths go in before the services are reset and the preferences opened, so what is set
        // up from here on works in this test's own folder.
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        platform::PlatformConfig::Current().dataDir = data_.Path().string();
        platform::PlatformConfig::Current().assetsDir = LEXICOMB_ASSETS_DIR;
        testing_support::ResetAllServices();
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        // Closed here because data_ is a member and is destroyed only after TearDown(), so the
        // folder still exists when the file is let go.
        engine::Prefs::Close();
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        testing_support::ResetAllServices();
    }
    // The controller with the coin product, initialised (or not, when the store fails).
    void Start() {
        {
            // The products are assigned before the batch's scope closes, so the controller has its
            // catalogue by the time it starts.
            engine::ActivationBatch batch;
            controller = engine::GameObject::Create("PurchasingController")->AddComponent<PurchasingController>();
            controller->products = {{kCoins, Store::ProductType::Consumable, 900, 1.99f}};
        }
        // Initialisation completes within these two frames. The first test leaves them out to meet
        // a store that is not ready.
        host.Step(2);
    }
    // Needs the controller, so call it after Start() or after building one by hand. The recorded
    // pointers are kept as they come: null stands for a product outside the catalogue.
    void Listen() {
        controller->Purchased.Add([this](const PurchasingProductData* product) { purchased.push_back(product); });
        controller->PurchaseFailed.Add([this](const std::string& id) { failed.push_back(id); });
    }
    // Buys the coin product through the store's dialog and steps until the report has come.
    void BuyThroughTheDialog() {
        // The order matters: the purchase opens the dialog, the answer accepts it, and the report
        // arrives during the following frames, not inside either call.
        controller->InitiatePurchase(kCoins);
        Store::AnswerDialog(true);
        host.Step(2);
    }
    // Credits one coin purchase, counting the credits.
    bool Credit() {
        // The product is looked up and dereferenced, so the catalogue must hold the coin product.
        // The result is true when a purchase was waiting and the callback ran; otherwise it is
        // false and neither the count nor the gold changes. The call names a product and no
        // transaction, so two waiting purchases take two calls.
        return controller->CreditPurchase(*controller->GetProductDataById(kCoins), [this] {
            ++credits;
            engine::Prefs::SetInt("Gold", engine::Prefs::GetInt("Gold") + 900);
        });
    }
    std::vector<std::string> CrashLines() const {
        std::vector<std::string> lines;
        // Without a log file the stream fails to open, the loop ends at once and the list is
        // empty, so a test may ask before anything was logged.
        std::ifstream in(data_.Path() / "crash.log");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    bool CrashLogged(const std::string& text) const {
        const std::vector<std::string> lines = CrashLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Declared before the host, so it is destroyed after it and the folder outlasts the host.
    io_test::TempDir data_;
    testing_support::TestHost host;
    // Belongs to its game object, not to the fixture; the pointer dangles once that object is
    // destroyed.
    PurchasingController* controller = nullptr;
    std::vector<const PurchasingProductData*> purchased;
    std::vector<std::string> failed;
    int credits = 0;
};

TEST_F(PurchasingControllerTest, BeforeTheStoreIsReadyThePriceIsEmptyAndAPurchaseFailsAtOnce) {
    {
        engine::ActivationBatch batch;
        controller = engine::GameObject::Create("PurchasingController")->AddComponent<PurchasingController>();
        controller->products = {{kCoins, Store::ProductType::Consumable, 900, 1.99f}};
    }
    // Subscribed before the first frame, so that a failure raised inside InitiatePurchase() is
    // recorded.
    Listen();
    EXPECT_EQ(controller->GetLocalizedPrice(kCoins), std::optional<std::string>(""));
    EXPECT_TRUE(CrashLogged("Store controller has not initialized when trying get price!"));
    // No frame runs between this call and the check of the event: the failure is raised inside the
    // call, and no dialog opens.
    controller->InitiatePurchase(kCoins);
    EXPECT_EQ(failed, std::vector<std::string>{kCoins}) << "its caller waits for one of the two events";
    EXPECT_TRUE(CrashLogged("Store controller has not initialized when initiating purchase!"));
    EXPECT_TRUE(host.Logged("OnPurchaseFailed: PurchasingUnavailable"));
    EXPECT_FALSE(Store::OpenDialog().has_value());

    host.Step(2);
    EXPECT_TRUE(host.Logged("In-App Purchasing successfully initialized"));
    EXPECT_EQ(controller->GetLocalizedPrice(kCoins), std::optional<std::string>("$1.99"));
    // The price has three answers: an empty text while there is no store, the formatted price once
    // there is one, and no value for an id the store does not know.
    EXPECT_EQ(controller->GetLocalizedPrice("unknown"), std::nullopt);
}

TEST_F(PurchasingControllerTest, AFailedInitialisationIsLoggedWithItsReasonAndLeavesNoStore) {
    // Has to be set before Start(), since initialisation takes place there.
    platform::PlatformConfig::Current().storeSettings = {{"init", "fail"}};
    Start();
    Listen();
    EXPECT_TRUE(host.Logged("In-App Purchasing initialize failed: PurchasingUnavailable"));
    EXPECT_TRUE(CrashLogged("In-App Purchasing initialize failed: PurchasingUnavailable"));
    EXPECT_FALSE(host.Logged("purchasing is switched off")) << "the message is not logged";
    // A failed initialisation leaves the controller answering as it does before the store is
    // ready: an empty price and an immediate failure event.
    EXPECT_EQ(controller->GetLocalizedPrice(kCoins), std::optional<std::string>(""));
    controller->InitiatePurchase(kCoins);
    EXPECT_EQ(failed, std::vector<std::string>{kCoins});
}

TEST_F(PurchasingControllerTest, TheStoresFailuresRaisePurchaseFailedWithTheProductsId) {
    Start();
    Listen();
    controller->InitiatePurchase(kCoins);
    // Refusing the dialog is reported as a failure within the next frames, and the event carries
    // the product's id, not the reason, which goes to the log.
    Store::AnswerDialog(false);
    host.Step(2);
    EXPECT_EQ(failed, std::vector<std::string>{kCoins});
    EXPECT_TRUE(host.Logged("OnPurchaseFailed: UserCancelled"));
    EXPECT_TRUE(purchased.empty());
}

TEST_F(PurchasingControllerTest, APurchaseIsConfirmedOnlyOnceCreditedAndTheCreditIsStoredWithItsTransaction) {
    Start();
    Listen();
    BuyThroughTheDialog();
    EXPECT_TRUE(host.Logged(std::string("Purchased: ") + kCoins));
    ASSERT_EQ(purchased.size(), 1u);
    // Compares addresses: listeners get the controller's own entry, not a copy.
    EXPECT_EQ(purchased[0], controller->GetProductDataById(kCoins));
    ASSERT_EQ(Store::PendingPurchases().size(), 1u) << "not confirmed before the credit";
    // Read before the credit, because confirming removes the purchase from the pending list.
    const std::string transaction = Store::PendingPurchases()[0].transactionId;

    EXPECT_TRUE(Credit());
    EXPECT_EQ(credits, 1);
    EXPECT_TRUE(Store::PendingPurchases().empty());
    EXPECT_EQ(engine::Prefs::GetInt("Gold"), 900);
    EXPECT_NE(engine::Prefs::GetString(PurchasingController::kLedgerKey).find(transaction), std::string::npos);
    // With nothing waiting the call returns false and leaves the callback alone, so a second call
    // cannot add the gold twice.
    EXPECT_FALSE(Credit()) << "nothing more to credit";
    EXPECT_EQ(credits, 1);
}

TEST_F(PurchasingControllerTest, ACreditThatCannotReachTheDiskStaysPendingForTheNextStart) {
    Start();
    BuyThroughTheDialog();
    {
        // While the lock is held the preferences cannot be written to disk. The credit is still
        // given and reported as true, but the confirmation is held back, so the store keeps the
        // purchase and can deliver it again.
        io_test::WriteLock lock(engine::Prefs::FilePath());
        EXPECT_TRUE(Credit());
        EXPECT_EQ(Store::PendingPurchases().size(), 1u) << "a kill now would lose the credit";
    }
    // The next start: the ledger, written meanwhile, tells it was credited.
    controller->OnPurchase(Store::PendingPurchases()[0]);
    // The repeated report alone brings the confirmation. No Credit() follows it, and the count
    // stays at 1 because the transaction is found in the ledger.
    EXPECT_TRUE(Store::PendingPurchases().empty());
    EXPECT_EQ(credits, 1);
}

TEST_F(PurchasingControllerTest, AProductTheSceneDoesNotSellIsPurchasedWithNone) {
    Start();
    Listen();
    // Listeners have to check for null: a purchase whose id is not in the catalogue still raises
    // the event, with no product to point to.
    controller->OnPurchase({"T1", "com.quorvane.words.puzzle.other"});
    ASSERT_EQ(purchased.size(), 1u);
    EXPECT_EQ(purchased[0], nullptr);
    EXPECT_TRUE(host.Logged("Purchased: com.quorvane.words.puzzle.other"));
}

TEST_F(PurchasingControllerTest, EachReportRaisesPurchasedAndEachTransactionIsCreditedOnce) {
    Start();
    Listen();
    // One transaction reported twice, then a second one.
    controller->OnPurchase({"T1", kCoins});
    controller->OnPurchase({"T1", kCoins});
    controller->OnPurchase({"T2", kCoins});
    // Events count reports and credits count transactions: T1, T1, T2 give three events but two
    // credits, so the third Credit() below finds nothing.
    EXPECT_EQ(purchased.size(), 3u);
    EXPECT_TRUE(Credit());
    EXPECT_TRUE(Credit());
    EXPECT_FALSE(Credit());
    EXPECT_EQ(credits, 2);
    // Reported again after its credit (a kill took the confirmation): confirmed, not raised.
    controller->OnPurchase({"T1", kCoins});
    EXPECT_EQ(purchased.size(), 3u);
    EXPECT_FALSE(Credit());
    EXPECT_EQ(credits, 2);
}

TEST_F(PurchasingControllerTest, APurchaseNobodyListensToStaysPendingUncredited) {
    Start();
    // Listen() is left out, so the event has no listener. The purchase still waits in the
    // controller, unconfirmed and absent from the ledger, and a later Credit() settles it.
    BuyThroughTheDialog();
    EXPECT_TRUE(host.Logged(std::string("Purchased: ") + kCoins));
    EXPECT_EQ(Store::PendingPurchases().size(), 1u);
    EXPECT_EQ(engine::Prefs::GetString(PurchasingController::kLedgerKey), "");
    EXPECT_TRUE(Credit()) << "the shop can still credit it";
    EXPECT_TRUE(Store::PendingPurchases().empty());
}

TEST_F(PurchasingControllerTest, AnUnreadableLedgerIsKeptAside) {
    // Planted before Start(), as if an earlier run had left it. Nothing in this text is a legible
    // id, so the new ledger ends up with T1 alone and the old text moves to the key with the
    // suffix.
    engine::Prefs::SetString(PurchasingController::kLedgerKey, "[1,");
    Start();
    controller->OnPurchase({"T1", kCoins});
    EXPECT_TRUE(Credit());
    EXPECT_EQ(engine::Prefs::GetString(std::string(PurchasingController::kLedgerKey) + "_unreadable"), "[1,");
    EXPECT_EQ(engine::Prefs::GetString(PurchasingController::kLedgerKey), R"(["T1"])");
}

// T1 was credited before the ledger was damaged; delivered again, it is not credited again.
TEST_F(PurchasingControllerTest, ATransactionLegibleInADamagedLedgerIsNeverCreditedAgain) {
    const std::string damaged[] = {
        R"(["T0","T1","T2)",   // cut short
        R"(["T0",7,"T1"])",    // a member that is no text
        R"(["T0,"T1"])",       // a quote lost
        "\x01\xff\"T1\"\x02",  // bytes around it
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Each round starts from empty preferences and reset services; otherwise the text set
        // aside in one round would still be there in the next.
        engine::Prefs::DeleteAll();
        testing_support::ResetAllServices();
        engine::Prefs::SetString(PurchasingController::kLedgerKey, text);
        Start();
        Listen();
        controller->OnPurchase({"T1", kCoins});
        // T1 is recognised in the damaged text, so its report raises no event and leaves nothing
        // to credit.
        EXPECT_TRUE(purchased.empty());
        EXPECT_FALSE(Credit());
        EXPECT_EQ(credits, 0);
        EXPECT_EQ(engine::Prefs::GetString(std::string(PurchasingController::kLedgerKey) + "_unreadable"), text);
        EXPECT_NE(engine::Prefs::GetString(PurchasingController::kLedgerKey).find(R"("T1")"), std::string::npos);
        EXPECT_TRUE(host.Logged("PurchasingController: CreditedPurchases unreadable, kept as CreditedPurchases_unreadable"));
        // A new transaction is still credited.
        controller->OnPurchase({"T3", kCoins});
        EXPECT_TRUE(Credit());
        EXPECT_EQ(credits, 1);
        // The frame after Destroy() lets the old controller go before the next Start() makes
        // another. The lists and counts are members that would add up over the rounds, so they are
        // cleared too.
        engine::Destroy(controller->gameObject);
        host.Step();
        purchased.clear();
        credits = 0;
    }
}

TEST_F(PurchasingControllerTest, ALedgerDamagedAgainIsKeptAsideUnderANewKey) {
    Start();
    for (const char* text : {R"(["T1")", R"(["T2")"}) {
        // Written after Start(), so the controller must look at the stored text again when a
        // report comes. The report alone sets the damaged text aside; no credit is needed. The
        // first text takes the plain suffix, and the second gets a number so as not to overwrite
        // it.
        engine::Prefs::SetString(PurchasingController::kLedgerKey, text);
        controller->OnPurchase({"T9", kCoins});
    }
    EXPECT_EQ(engine::Prefs::GetString(std::string(PurchasingController::kLedgerKey) + "_unreadable"), R"(["T1")");
    EXPECT_EQ(engine::Prefs::GetString(std::string(PurchasingController::kLedgerKey) + "_unreadable-2"), R"(["T2")");
}

TEST(PurchasingLedgerTest, AReadableLedgerGivesItsTransactionsAndADamagedOneTheLegibleIds) {
    struct Case {
        std::string text;
        std::vector<std::string> transactions;
        bool damaged;
    };
    // Empty text is an empty ledger, not a damaged one, whereas valid JSON that is no array counts
    // as damaged. Ids salvaged from damaged text keep their first order without repeats: T1, T2
    // and a cut-off T1 give T1 and T2. A space or an escaped quote splits an id, so "T 1" and
    // "T\"2" give T, 1, 2, the second T being dropped. Text without quotes gives nothing.
    const Case cases[] = {
        {"", {}, false},
        {"[]", {}, false},
        {R"(["T1","T2"])", {"T1", "T2"}, false},
        {"[1,", {}, true},
        {R"(["T1","T2","T1)", {"T1", "T2"}, true},
        {R"({"T1": "T2"})", {"T1", "T2"}, true},
        {R"(["T 1", "T\"2")", {"T", "1", "2"}, true},
        {"T1 T2", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PurchasingController::Ledger ledger = PurchasingController::ParseLedger(c.text);
        EXPECT_EQ(ledger.transactions, c.transactions);
        EXPECT_EQ(ledger.damaged, c.damaged);
    }
}

TEST_F(PurchasingControllerTest, TheLedgerKeepsTheNewestTransactions) {
    Start();
    // Three more than the ledger holds, so the three oldest, T1 to T3, drop out and T4 is the
    // oldest left.
    const int total = static_cast<int>(PurchasingController::kLedgerSize) + 3;
    for (int i = 1; i <= total; ++i) {
        controller->OnPurchase({"T" + std::to_string(i), kCoins});
        ASSERT_TRUE(Credit());
    }
    const std::string ledger = engine::Prefs::GetString(PurchasingController::kLedgerKey);
    // The quotes belong to the search: a bare T3 would also match T30.
    EXPECT_EQ(ledger.find("\"T3\""), std::string::npos);
    EXPECT_NE(ledger.find("\"T4\""), std::string::npos);
    EXPECT_NE(ledger.find("\"T" + std::to_string(total) + "\""), std::string::npos);
}

}  // namespace
