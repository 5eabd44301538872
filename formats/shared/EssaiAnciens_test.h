#pragma once
// Byte-exact fixtures of the older layouts. A record is built from its
// layout table, each field written at its offset and width; every byte no
// field covers (alignment fillers, the unused bytes of an ANSI text) keeps
// 0xA5, so that a read shifted by one field shows. Two fields may not
// overlap and none may pass the record's end: a fixture that does not
// follow its table fails at once. A section puts such records in the
// storage options of the base that a table of the product and version
// would have: the 8-byte header, a marker before each record when the base
// keeps them, and holes (records of 0xFF) where the base may have some.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Types.h"
#include "objectdb/NetXi.h"
#include "platform/PagesCode.h"

namespace formats::shared::essai {

inline constexpr uint8_t kOctetDeBourrage = 0xA5;

class TEnregistrementAncien {
 public:
  explicit TEnregistrementAncien(size_t ATaille) : FOctets(ATaille, kOctetDeBourrage), FEcrits(ATaille, false) {}

  TEnregistrementAncien& Cardinal32(size_t AOffset, core::Cardinal AValeur) {
    Reserver(AOffset, 4);
    for (size_t i = 0; i < 4; ++i) FOctets[AOffset + i] = static_cast<uint8_t>(AValeur >> (8 * i));
    return *this;
  }
  TEnregistrementAncien& Octet(size_t AOffset, uint8_t AValeur) {
    Reserver(AOffset, 1);
    FOctets[AOffset] = AValeur;
    return *this;
  }
  // An ANSI short string of AWidth bytes: the length byte, then the text
  // in Windows-1252; the bytes past the text stay filler. ALongueur forces
  // the length byte (a damaged record).
  TEnregistrementAncien& Ansi(size_t AOffset, size_t ALargeur, const core::String& ATexte, int ALongueur = -1) {
    Reserver(AOffset, ALargeur);
    const std::string octets = platform::EncoderPageCode(ATexte, platform::PageCode::Ansi1252);
    if (octets.size() + 1 > ALargeur) throw std::logic_error("fixture: ANSI text longer than its field");
    FOctets[AOffset] = static_cast<uint8_t>(ALongueur >= 0 ? ALongueur : static_cast<int>(octets.size()));
    std::memcpy(FOctets.data() + AOffset + 1, octets.data(), octets.size());
    return *this;
  }
  // A short string of capacity ACapacite (2 + 2N bytes): the length word,
  // then the UTF-16 code units, zero past the text, as the program writes it.
  TEnregistrementAncien& ChaineCourte(size_t AOffset, int ACapacite, const core::String& ATexte) {
    Reserver(AOffset, 2 + 2 * static_cast<size_t>(ACapacite));
    if (ATexte.size() > static_cast<size_t>(ACapacite)) throw std::logic_error("fixture: text longer than its field");
    uint8_t* p = FOctets.data() + AOffset;
    p[0] = static_cast<uint8_t>(ATexte.size());
    p[1] = static_cast<uint8_t>(ATexte.size() >> 8);
    for (int i = 0; i < ACapacite; ++i) {
      const char16_t c = static_cast<size_t>(i) < ATexte.size() ? ATexte[i] : u'\0';
      p[2 + 2 * i] = static_cast<uint8_t>(c);
      p[3 + 2 * i] = static_cast<uint8_t>(c >> 8);
    }
    return *this;
  }
  // A block stored as its bytes (an enciphered login or password).
  TEnregistrementAncien& Bloc(size_t AOffset, const void* ADonnees, size_t ALargeur) {
    Reserver(AOffset, ALargeur);
    std::memcpy(FOctets.data() + AOffset, ADonnees, ALargeur);
    return *this;
  }
  const std::vector<uint8_t>& Octets() const { return FOctets; }

 private:
  void Reserver(size_t AOffset, size_t ALargeur) {
    if (AOffset + ALargeur > FOctets.size()) throw std::logic_error("fixture: field past the record's end");
    for (size_t i = AOffset; i < AOffset + ALargeur; ++i) {
      if (FEcrits[i]) throw std::logic_error("fixture: two fields overlap");
      FEcrits[i] = true;
    }
  }
  std::vector<uint8_t> FOctets;
  std::vector<bool> FEcrits;
};

// A table's section in the storage options AInfos: ident counter, count,
// then each record (an empty one, of ATailleTrou bytes, is a hole).
class TSectionAncienne {
 public:
  explicit TSectionAncienne(const objectdb::TypeInfosArticle& AInfos) : FInfos(AInfos) {}
  TSectionAncienne& Ajouter(const TEnregistrementAncien& AEnregistrement) {
    FEnregistrements.push_back(AEnregistrement.Octets());
    return *this;
  }
  // A hole: a record image of ATaille bytes 0xFF, which a base whose tables
  // may hold some skips.
  TSectionAncienne& Trou(size_t ATaille) {
    if (!FInfos.PeutEtreUnTrou) throw std::logic_error("fixture: this base holds no holes");
    FEnregistrements.emplace_back(ATaille, 0xFF);
    return *this;
  }
  std::vector<uint8_t> Octets(core::Cardinal ACompteurIdent) const {
    std::vector<uint8_t> r;
    const auto cardinal = [&r](core::Cardinal c) {
      for (int i = 0; i < 4; ++i) r.push_back(static_cast<uint8_t>(c >> (8 * i)));
    };
    cardinal(ACompteurIdent);
    cardinal(static_cast<core::Cardinal>(FEnregistrements.size()));
    for (const auto& e : FEnregistrements) {
      if (FInfos.GestionCanaryArticle) cardinal(objectdb::kTagArticleEcrit);
      r.insert(r.end(), e.begin(), e.end());
    }
    return r;
  }

 private:
  objectdb::TypeInfosArticle FInfos;
  std::vector<std::vector<uint8_t>> FEnregistrements;
};

// A test base E (a TEssaiQdr) that builds its tables' old sections and
// reads rows back by ident.
template <class E>
struct TAvecSections : E {
  using E::E;
  TSectionAncienne Section(const core::String& ANom) { return TSectionAncienne(this->Table(ANom)->GetInfosArticle()); }
  template <class Xi>
  const auto* Ligne(Xi* ATable, core::Cardinal AIdent) {
    return ATable->Lire(ATable->IdentEnNumero(AIdent));
  }
};

}  // namespace formats::shared::essai
