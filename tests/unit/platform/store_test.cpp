/*
 * Drives the static Store through initialisation, purchase dialogs, confirmation and restart, and
 * checks what reaches a listener and what stays in the pending file. StoreTest writes a small JSON
 * catalogue into an assets folder of its own; a test then initialises the store, answers a dialog
 * and calls Settle before it reads the listener. Results come on a later frame, so a check before
 * Settle proves order and one after it proves the outcome. The store keeps state between its
 * static calls, so a listener must be detached before it is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFiles.h"
#include "platform/Store.h"
#include "unit/platform/PlatformTestSupport.h"

namespace {

using platform::Store;
using platform_test::Frame;
using platform_test::Settle;

// Must equal the id written out in the JSON texts below, whose raw strings cannot use the
// constant. If the two part, a store asked for the coins alone finds nothing to sell and fails
// with NoProductsAvailable.
constexpr const char* kCoins = "com.quorvane.words.puzzle.product1";

// Records what the store tells the game.
class RecordingListener final : public Store::Listener {
public:
    void OnInitialized() override { results.push_back("initialized"); }
    void OnInitializeFailed(Store::InitializationFailureReason reason, const std::string& /*message*/) override {
        results.push_back("init failed " + Store::ToString(reason));
    }
    void OnPurchase(const Store::Purchase& purchase) override {
        // The whole purchase is kept as well, since the text has just the product id and tests
        // compare transaction ids.
        purchases.push_back(purchase);
        results.push_back("purchase " + purchase.productId);
    }
    void OnPurchaseFailed(const std::string& productId, Store::PurchaseFailureReason reason) override {
        results.push_back("failed " + productId + " " + Store::ToString(reason));
    }

    std::vector<std::string> results;
    std::vector<Store::Purchase> purchases;
};

// The store over a catalogue of the test's own, in a data folder of its own.
class StoreTest : public platform_test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Config().assetsDir = assets_.Path().string();
        // no_ads is in the catalogue but not among the products Initialize asks for by default, so
        // tests can tell a product the catalogue lacks from one the game leaves out.
        WriteCatalogue(R"({"products":[
            {"id":"com.quorvane.words.puzzle.product1","type":"Consumable","price":1.99,"currency":"USD","title":"A pile of coins"},
            {"id":"no_ads","type":"NonConsumable","price":2.5,"currency":"CHF","title":"No adverts"}]})");
    }
    void TearDown() override {
        // The store may still hold the address of listener, a member that dies with the fixture,
        // so it is detached before the rest is taken down. Tests with a listener of their own
        // detach that one themselves.
        Store::Detach(&listener);
        PlatformTest::TearDown();
    }
    void WriteCatalogue(const std::string& text) {
        std::filesystem::create_directories(assets_.Path() / "store");
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before the store reads it. Opening it truncates, so a second call replaces
        // the catalogue.
        std::ofstream(assets_.Path() / "store" / Store::kCatalogueFile) << text;
    }
    // Initialises with the coin product and settles.
    void Initialize(std::vector<Store::ProductDefinition> products = {{kCoins, Store::ProductType::Consumable}}) {
        Store::Initialize(products, &listener);
        Settle();
    }
    // Opens the coin product's dialog and answers it.
    void Buy(bool buy = true) {
        Store::InitiatePurchase(kCoins);
        // Needs a settled Initialize first. ASSERT_TRUE leaves just this helper when no dialog is
        // open: the answer is skipped and the calling test carries on with its own checks.
        ASSERT_TRUE(Store::OpenDialog().has_value());
        Store::AnswerDialog(buy);
        Settle();
    }
    std::string PendingText() const { return platform::DataFiles::Read(platform::DataFiles::PathOf(Store::kPendingFile)).value_or(""); }

    RecordingListener listener;
    io_test::TempDir assets_;
};

TEST_F(StoreTest, InitialisesOnALaterFrameWithTheCatalogueEntriesOfTheGamesProducts) {
    Store::Initialize({{kCoins, Store::ProductType::Consumable}, {"unknown", Store::ProductType::Consumable}}, &listener);
    EXPECT_TRUE(listener.results.empty());
    EXPECT_FALSE(Store::IsInitialized());
    Frame();
    EXPECT_EQ(listener.results, std::vector<std::string>{"initialized"});
    ASSERT_NE(Store::FindProduct(kCoins), nullptr);
    EXPECT_EQ(Store::FindProduct(kCoins)->priceText, "$1.99");
    EXPECT_EQ(Store::FindProduct(kCoins)->title, "A pile of coins");
    // A product the catalogue lacks is left out without failing the initialisation, because the
    // coins are still found.
    EXPECT_EQ(Store::FindProduct("unknown"), nullptr);
    EXPECT_EQ(Store::FindProduct("no_ads"), nullptr) << "the game did not ask for it";
}

TEST_F(StoreTest, InitialisationFailsWithTheReasonOfItsCause) {
    struct Case {
        std::string catalogue;
        std::vector<std::pair<std::string, std::string>> settings;
        std::vector<Store::ProductDefinition> products;
        std::string result;
    };
    const std::string good = R"({"products":[{"id":"com.quorvane.words.puzzle.product1","type":"Consumable","price":1.99,"currency":"USD","title":"Coins"}]})";
    // The first case fails by its setting alone, as its catalogue and product are sound. The third
    // and fourth read the same sound catalogue: one asks for an id it lacks, the other for the
    // right id under another type, and both leave nothing to sell.
    const std::vector<Case> cases = {
        {good, {{"init", "fail"}}, {{kCoins, Store::ProductType::Consumable}}, "init failed PurchasingUnavailable"},
        {"not json", {}, {{kCoins, Store::ProductType::Consumable}}, "init failed AppNotKnown"},
        {good, {}, {{"other", Store::ProductType::Consumable}}, "init failed NoProductsAvailable"},
        {good, {}, {{kCoins, Store::ProductType::Subscription}}, "init failed NoProductsAvailable"},
        // A price that is no price leaves the entry out.
        {R"({"products":[{"id":"com.quorvane.words.puzzle.product1","type":"Consumable","price":-1,"currency":"USD","title":"Coins"}]})",
         {}, {{kCoins, Store::ProductType::Consumable}}, "init failed NoProductsAvailable"},
    };
    for (const Case& c : cases) {
        // The cases share one static store and one listener, so each restarts the platform,
        // empties the results and sets storeSettings anew; a leftover init setting from the first
        // case would fail the later ones for the wrong reason.
        platform_test::PlatformTest::Restart();
        listener.results.clear();
        WriteCatalogue(c.catalogue);
        Config().storeSettings = c.settings;
        Initialize(c.products);
        EXPECT_EQ(listener.results, std::vector<std::string>{c.result}) << c.catalogue;
        EXPECT_FALSE(Store::IsInitialized());
        EXPECT_EQ(Store::FindProduct(kCoins), nullptr);
    }
}

TEST_F(StoreTest, PriceTextsFollowTheCurrency) {
    EXPECT_EQ(Store::PriceText(1.99, "USD"), "$1.99");
    EXPECT_EQ(Store::PriceText(0.5, "EUR"), "\u20ac0.50");
    EXPECT_EQ(Store::PriceText(4.49, "GBP"), "\u00a34.49");
    EXPECT_EQ(Store::PriceText(2.5, "CHF"), "2.50 CHF");
}

TEST_F(StoreTest, APurchaseThatCannotOpenItsDialogFails) {
    Store::InitiatePurchase(kCoins);
    Settle();
    EXPECT_EQ(listener.results, std::vector<std::string>{}) << "no listener before the initialisation";
    Store::Initialize({{kCoins, Store::ProductType::Consumable}}, &listener);
    Store::InitiatePurchase(kCoins);
    Settle();
    Store::InitiatePurchase("unknown");
    // This request opens the dialog and, left unanswered, gives no result; the same request again
    // then fails as ExistingPurchasePending. So five requests in this test give three failures:
    // the very first had no listener, and this one waits.
    Store::InitiatePurchase(kCoins);
    Store::InitiatePurchase(kCoins);
    Settle();
    // The first was asked before the initialisation's result, which comes first.
    EXPECT_EQ(listener.results, (std::vector<std::string>{"initialized", "failed " + std::string(kCoins) + " PurchasingUnavailable",
                                                          "failed unknown ProductUnavailable",
                                                          "failed " + std::string(kCoins) + " ExistingPurchasePending"}));
}

TEST_F(StoreTest, TheDialogShowsTheOfferAndItsAnswerIsTheResult) {
    std::vector<std::optional<Store::Offer>> shown;
    Store::SetPresenter([&shown](const std::optional<Store::Offer>& offer) { shown.push_back(offer); });
    Initialize();
    Store::InitiatePurchase(kCoins);
    // The presenter is called from within InitiatePurchase and again, with no offer, from within
    // AnswerDialog, so the counts reach 1 and 2 without a frame between. The listener's result
    // still waits for Settle.
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0].has_value());
    EXPECT_EQ(shown[0]->title, "A pile of coins");
    EXPECT_EQ(shown[0]->priceText, "$1.99");
    Store::AnswerDialog(false);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[1].has_value());
    EXPECT_FALSE(Store::OpenDialog().has_value());
    Settle();
    Store::AnswerDialog(true);  // no dialog: nothing
    Settle();
    EXPECT_EQ(listener.results, (std::vector<std::string>{"initialized", "failed " + std::string(kCoins) + " UserCancelled"}));
    EXPECT_TRUE(Store::PendingPurchases().empty());
    // The presenter holds a reference to the local shown, so it is taken away before shown goes
    // out of scope.
    Store::SetPresenter(nullptr);
}

TEST_F(StoreTest, ADeclinedPaymentFailsAndRecordsNothing) {
    // The dialog is accepted here; the setting makes the payment itself fail, which gives
    // PaymentDeclined where a refused dialog gives UserCancelled.
    Config().storeSettings = {{"purchase", "decline"}};
    Initialize();
    Buy();
    EXPECT_EQ(listener.results.back(), "failed " + std::string(kCoins) + " PaymentDeclined");
    EXPECT_TRUE(Store::PendingPurchases().empty());
}

TEST_F(StoreTest, ABoughtProductIsOnRecordBeforeItIsReportedAndLeavesItWhenConfirmed) {
    Initialize();
    Store::InitiatePurchase(kCoins);
    Store::AnswerDialog(true);
    EXPECT_EQ(listener.purchases.size(), 0u) << "reported on a later frame";
    // Answering the dialog records the purchase at once, before a frame passes. A game that stops
    // between record and report still has the purchase to deliver at its next start.
    ASSERT_EQ(Store::PendingPurchases().size(), 1u);
    const std::string transaction = Store::PendingPurchases()[0].transactionId;
    EXPECT_NE(PendingText().find(transaction), std::string::npos) << "on record before the report";
    Settle();
    ASSERT_EQ(listener.purchases.size(), 1u);
    EXPECT_EQ(listener.purchases[0].transactionId, transaction);
    EXPECT_EQ(listener.purchases[0].productId, kCoins);
    // An unconfirmed purchase does not block another of the same product: ExistingPurchasePending
    // comes from an open dialog, and the first one has been answered.
    Buy();
    ASSERT_EQ(listener.purchases.size(), 2u);
    EXPECT_NE(listener.purchases[1].transactionId, transaction) << "every purchase is a new transaction";

    Store::ConfirmPendingPurchase(transaction);
    // Confirming changes the file at once, with no Settle, and removes just the named transaction.
    EXPECT_EQ(PendingText().find(transaction), std::string::npos);
    ASSERT_EQ(Store::PendingPurchases().size(), 1u);
    EXPECT_EQ(Store::PendingPurchases()[0].transactionId, listener.purchases[1].transactionId);
}

TEST_F(StoreTest, PurchasesNotConfirmedAreDeliveredAgainAtTheNextStartWithNewIdsAfterThem) {
    Initialize();
    Buy();
    Buy();
    Store::ConfirmPendingPurchase(listener.purchases[0].transactionId);
    const Store::Purchase unconfirmed = listener.purchases[1];

    Restart();
    RecordingListener next;
    Store::Initialize({{kCoins, Store::ProductType::Consumable}}, &next);
    Settle();
    ASSERT_EQ(next.purchases.size(), 1u);
    EXPECT_EQ(next.results.front(), "initialized");
    EXPECT_EQ(next.purchases[0].transactionId, unconfirmed.transactionId);
    Store::InitiatePurchase(kCoins);
    Store::AnswerDialog(true);
    Settle();
    ASSERT_EQ(next.purchases.size(), 2u);
    // The new id must differ from the confirmed one too. That one has left the pending list, so a
    // new id cannot be chosen by looking at the list alone.
    for (const Store::Purchase& earlier : listener.purchases) EXPECT_NE(next.purchases[1].transactionId, earlier.transactionId);
    Store::Detach(&next);
}

TEST_F(StoreTest, AnUnreadablePendingFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::string error;
    // The broken text is in place before Initialize, so the store meets it at its start. Its bytes
    // must survive unchanged under kDamagedPendingFile while the pending list starts empty.
    ASSERT_TRUE(platform::DataFiles::Replace(platform::DataFiles::PathOf(Store::kPendingFile), "{broken", platform::DataFiles::Durability::Lazy, &error));
    Initialize();
    EXPECT_TRUE(Store::PendingPurchases().empty());
    EXPECT_EQ(platform::DataFiles::Read(platform::DataFiles::PathOf(Store::kDamagedPendingFile)).value_or(""), "{broken");
}

// store_pending.json is a folder: no record of the purchase can be stored.
TEST_F(StoreTest, APurchaseWhoseRecordCannotBeStoredIsRefusedAndCostsNothing) {
    std::filesystem::create_directories(data_ / Store::kPendingFile);
    Initialize();
    // Starts after Initialize, so the single warning expected below is the purchase's own.
    io_test::LogRecorder log;
    Buy();
    EXPECT_EQ(listener.results.back(), "failed " + std::string(kCoins) + " StorageFull");
    EXPECT_TRUE(listener.purchases.empty()) << "never reported as bought";
    EXPECT_TRUE(Store::PendingPurchases().empty());
    EXPECT_EQ(Store::UnrecordedPurchases(), 1);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0].rfind("Store: store_pending.json not written: cannot replace ", 0), 0u) << log.Warnings()[0];
    EXPECT_FALSE(std::filesystem::exists(data_ / (std::string(Store::kPendingFile) + ".new")));

    // Once the record can be stored again, a purchase goes through.
    std::filesystem::remove(data_ / Store::kPendingFile);
    Buy();
    ASSERT_EQ(listener.purchases.size(), 1u);
    EXPECT_NE(PendingText().find(listener.purchases[0].transactionId), std::string::npos);
    // The count stays at 1: a stored purchase neither adds to it nor resets it.
    EXPECT_EQ(Store::UnrecordedPurchases(), 1);
}

// A file of before the kept-aside list, with purchases of a product the catalogue sells but the
// game does not, of one neither knows, and of the coins.
TEST_F(StoreTest, APendingPurchaseOfAProductTheGameDoesNotSellIsKeptAsideAndNotDeliveredAgain) {
    std::string error;
    ASSERT_TRUE(platform::DataFiles::Write(Store::kPendingFile, R"({"nextTransaction":9,"pending":[
        {"transactionId":"T1-6","productId":"no_ads"},{"transactionId":"T1-7","productId":"gone"},
        {"transactionId":"T1-8","productId":"com.quorvane.words.puzzle.product1"}]})",
                                           platform::DataFiles::Durability::Lazy, &error));
    io_test::LogRecorder log;
    Initialize();
    ASSERT_EQ(listener.purchases.size(), 1u);
    EXPECT_EQ(listener.purchases[0].transactionId, "T1-8");
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "Store: pending purchase T1-6 of no_ads, a product the game does not sell, is kept aside and not delivered again",
                                  "Store: pending purchase T1-7 of gone, a product the game does not sell, is kept aside and not delivered again"}));
    ASSERT_EQ(Store::KeptAsidePurchases().size(), 2u);
    // Compared as exact text, so the order of keys and entries counts. T1-8 stays pending until it
    // is confirmed, the other two move to keptAside in their old order, and nextTransaction stays
    // 9 because delivering again uses up no new id.
    EXPECT_EQ(PendingText(), R"({"nextTransaction":9,"pending":[{"transactionId":"T1-8","productId":"com.quorvane.words.puzzle.product1"}],)"
                             R"("keptAside":[{"transactionId":"T1-6","productId":"no_ads"},{"transactionId":"T1-7","productId":"gone"}]})");

    // The next start delivers only the coins again and says nothing more.
    Restart();
    // The recorder lives through both starts, so the first start's two warnings are cleared before
    // the second is checked.
    log.Clear();
    RecordingListener next;
    Store::Initialize({{kCoins, Store::ProductType::Consumable}}, &next);
    Settle();
    ASSERT_EQ(next.purchases.size(), 1u);
    EXPECT_EQ(next.purchases[0].transactionId, "T1-8");
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(Store::KeptAsidePurchases().size(), 2u);
    Store::Detach(&next);
}

TEST_F(StoreTest, NothingReachesADetachedListener) {
    Initialize();
    Store::InitiatePurchase(kCoins);
    Store::AnswerDialog(true);
    // Detached after the purchase is recorded but before it is reported. The report is dropped and
    // the record remains, since it is confirmation that ends a purchase.
    Store::Detach(&listener);
    Settle();
    EXPECT_TRUE(listener.purchases.empty());
    EXPECT_EQ(Store::PendingPurchases().size(), 1u) << "still pending for the next start";
}

}  // namespace
