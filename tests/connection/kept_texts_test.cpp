#include "connection/kept_texts.h"

#include <gmock/gmock.h>

#include "net/packet/record.h"

namespace {

using namespace NetworkLib;

const std::string kLong(3 * kLongestKeptName, 'n');
const std::string kCut(kLongestKeptName, 'n');

struct Author : CNetObjTypeBase {
    std::string strNickName;
    NET_RECORD(Author, strNickName);
};

// Each holds a player's text in some of its records only.
struct InAList : CNetObjTypeBase {
    int nRefID = 0;
    List<Author> listAuthor;
    NET_RECORD(InAList, nRefID, listAuthor);
};
struct InARecord : CNetObjTypeBase {
    int nRefID = 0;
    Shared<Author> Other;
    NET_RECORD(InARecord, nRefID, Other);
};
struct InAListOfNames : CNetObjTypeBase {
    int nRefID = 0;
    List<std::string> strNickName;
    NET_RECORD(InAListOfNames, nRefID, strNickName);
};

/// Holds none in any of its records: numbers, an id, a list of numbers and a title.
struct Plain : CNetObjTypeBase {
    ObjectId oiIdx;
    int nRefID = 0;
    List<int16_t> sDeck = {0, 0, 0};
    std::string strTitle;
    NET_RECORD(Plain, oiIdx, nRefID, sDeck, strTitle);
};

/// One of a list of `Plain` records that adds a player's text.
struct Signed : Plain {
    std::string strNickName;
    NET_RECORD(Signed, oiIdx, nRefID, sDeck, strTitle, strNickName);
};

struct Message : CNetObjTypeBase {
    List<Plain> listPlain;
    List<InAList> listInAList;
    List<InARecord> listInARecord;
    List<InAListOfNames> listInAListOfNames;
    NET_RECORD(Message, listPlain, listInAList, listInARecord, listInAListOfNames);
};

TEST(KeptTexts, CutsWhatAnyRecordOfAListHoldsWhereTheFirstHoldNone) {
    Message message;
    for (int i = 0; i < 3; ++i) message.listPlain.AddNew().strTitle = kLong;
    const auto signed_plain = std::make_shared<Signed>();
    signed_plain->strTitle = kLong;
    signed_plain->strNickName = kLong;
    message.listPlain.push_back(signed_plain);
    message.listPlain.AddNew().strTitle = kLong;
    // The first of each holds no author: an empty list, a null record, an empty list of names.
    message.listInAList.AddNew();
    message.listInAList.AddNew().listAuthor.AddNew().strNickName = kLong;
    message.listInARecord.AddNew();
    message.listInARecord.AddNew().Other = New<Author>();
    message.listInARecord[1]->Other->strNickName = kLong;
    message.listInAListOfNames.AddNew();
    message.listInAListOfNames.AddNew().strNickName = {kLong, kLong};

    KeepPlayersTexts(message);

    // A title is no player's text.
    for (const auto& plain : message.listPlain) EXPECT_EQ(plain->strTitle, kLong);
    EXPECT_EQ(signed_plain->strNickName, kCut);
    EXPECT_EQ(message.listInAList[1]->listAuthor[0]->strNickName, kCut);
    EXPECT_EQ(message.listInARecord[1]->Other->strNickName, kCut);
    EXPECT_THAT(message.listInAListOfNames[1]->strNickName, testing::ElementsAre(kCut, kCut));
}

}  // namespace
