#pragma once
// The product base of the tests: the real in-memory product base bound to a
// stored product base, written as this product's school base (signature
// 2896) or its single-teacher edition's (2886); a generic fixture school
// that gives every product table rows, with references to the rows of the
// tables they point to; and the base written to and read from memory.
#include <memory>
#include <vector>

#include "core/FormateurBinaire.h"
#include "formats/product/NetBaseVlq.h"
#include "formats/product/NetParametresVlq.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/NetDatabaseFormatter.h"
#include "objectdb/References.h"
#include "platform/Texte.h"

namespace formats::product::essai {

using P = objectdb::TypeProduitQuorvel;

template <bool Brisquet>
class TListeFormatsVlq : public objectdb::TListeNetFormatterClass {
 protected:
  void InitialiserFormatters() override {
    FNetFormatterEcriture = Brisquet ? objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseBrisquet>()
                                     : objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseVelmare>();
    FNetFormattersClassLecture = {objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseVelmare>(),
                                  objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseBrisquet>()};
  }
};

inline TRef<objectdb::IListeNetFormatterClass> ListeFormatsVlq(bool ABrisquet) {
  if (ABrisquet) return core::CreerRef<TListeFormatsVlq<true>>();
  return core::CreerRef<TListeFormatsVlq<false>>();
}

// The control item carries the product's parameter blocks, as the base
// files' control item does, without its version rules.
class TControleVlqEssai : public objectdb::TNetControleBase {
 public:
  explicit TControleVlqEssai(objectdb::TNetBase* ABase)
      : objectdb::TNetControleBase(ABase, u".vlq"), FBase(ABase) {}
  [[nodiscard]] TRef<core::IErreur> LireParametres(core::IFormatter* AFormatter) override {
    LireBlocsControleVlq(dynamic_cast<TNetBaseVlq&>(*FBase), AFormatter);
    return {};
  }
  [[nodiscard]] TRef<core::IErreur> EcrireParametres(core::IFormatter* AFormatter) override {
    EcrireBlocsControleVlq(dynamic_cast<TNetBaseVlq&>(*FBase), AFormatter);
    return {};
  }

 private:
  // Made while the base is built: its class is known only later.
  objectdb::TNetBase* FBase;
};

struct TBaseVlqEssai {
  std::unique_ptr<model::queries::TBaseXiVlq> Xi = model::queries::TBaseXiVlq::Creer(0);
  std::unique_ptr<TNetBaseVlq> Net;

  explicit TBaseVlqEssai(bool ABrisquet = false)
      : Net(std::make_unique<TNetBaseVlq>(
            +[](objectdb::TNetBase* B) -> std::unique_ptr<objectdb::TNetControleBase> {
              return std::make_unique<TControleVlqEssai>(B);
            },
            ListeFormatsVlq(ABrisquet))) {
    Net->AttacherBaseXi(Xi.get());
  }
  ~TBaseVlqEssai() { Net->SetBaseXi(nullptr); }
  // The items of a base written by AProduit at AVersion.
  void Ouvrir(P AProduit, const core::TypeVersion& AVersion) {
    Net->DeclarerVersionLue(AProduit, AVersion);
  }
  objectdb::TXiClientServeur_* Table(const TTableRegistreVlq& ATable) const {
    return Xi->GetTable(ATable.ClasseTableXi());
  }
};

// Gives a field of a row the value of the k-th row where its kind allows:
// ordinals within their bounds, floats, strings and short strings; other
// kinds stay as made.
inline void RemplirChamp(const core::TChampDescription& AChamp, void* AArticle, Cardinal k) {
  if (!AChamp.Type) return;
  void* p = static_cast<uint8_t*>(AArticle) + AChamp.Offset;
  const core::TDescriptionType& t = *AChamp.Type;
  switch (t.Genre) {
    case core::TTypeKind::tkInteger:
    case core::TTypeKind::tkChar:
    case core::TTypeKind::tkWChar:
    case core::TTypeKind::tkEnumeration:
    case core::TTypeKind::tkInt64: {
      const core::Int64 etendue = t.Max - t.Min + 1;
      const core::Int64 v = etendue > 0 ? t.Min + static_cast<core::Int64>(k) % etendue : static_cast<core::Int64>(k);
      t.EcrireOrdinal(p, t.NomsValeurs.empty() || !t.NomValeur(v).empty() ? v : t.Min);
      break;
    }
    case core::TTypeKind::tkFloat:
      if (t.Taille == 8) *static_cast<double*>(p) = 40000.0 + k;
      break;
    case core::TTypeKind::tkUString:
      *static_cast<String*>(p) = AChamp.Nom + u" " + platform::U16(std::to_string(k));
      break;
    case core::TTypeKind::tkRecord:
      // A short string: so that unique labels differ from row to row.
      if (t.Nom.rfind(u"TypeChaineCourte", 0) == 0 && t.Nom.find(u"Ansi") == String::npos) {
        auto* longueur = static_cast<core::Word*>(p);
        core::ChaineVersChaineCourte(AChamp.Nom + u" " + platform::U16(std::to_string(k)), *longueur,
                                     reinterpret_cast<char16_t*>(longueur + 1), (t.Taille - 2) / 2);
      }
      break;
    default:
      break;
  }
}

// kRangees rows in every product table, in the tables' order: each field
// filled as RemplirChamp does, each reference to the k-th row of its table
// when it has one, else 0. The counters follow the idents.
inline constexpr Cardinal kRangees = 2;
// ARangees rows in every product table, each field filled by
// ARemplir(table, field, row, k), each reference to the k-th row of its table.
template <class F>
void RemplirTables(model::queries::TBaseXiVlq& ABase, Cardinal ARangees, F ARemplir) {
  for (const TTableRegistreVlq& t : RegistreTablesVlq()) {
    objectdb::TXiClientServeur_* xi = ABase.GetTable(t.ClasseTableXi());
    const core::TDescriptionType& d = t.Enregistrement();
    for (Cardinal k = 1; k <= ARangees; ++k) {
      void* a = xi->AllouerBufferTemporaire();
      xi->InitialiserArticle_(a);
      for (const core::TChampDescription& c : d.Champs) ARemplir(*xi, c, a, k);
      for (const auto& r : xi->Referencements()) {
        objectdb::TXiClientServeur_* cible = r->TableReferencee(a);
        r->SetValeur(a, cible && cible->Existe(k) ? (r->FParIdent ? cible->NumeroEnIdent(k) : k) : 0);
      }
      xi->SetIdent_(a, xi->CompteurIdent() + 1);
      xi->SetCompteurIdent(xi->CompteurIdent() + 1);
      xi->CreerArticle_Untyped(a);
      xi->LibererBufferTemporaire(a);
    }
  }
}
inline void RemplirEcole(model::queries::TBaseXiVlq& ABase) {
  RemplirTables(ABase, kRangees,
                [](objectdb::TXiClientServeur_&, const core::TChampDescription& c, void* a, Cardinal k) {
                  RemplirChamp(c, a, k);
                });
}

inline std::unique_ptr<core::TBinaryFormatter, core::TLibereur> Formateur() {
  return std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, nullptr, false));
}
inline std::vector<uint8_t> Octets(core::TBinaryFormatter& AFormateur) {
  return static_cast<core::TMemoryStream*>(AFormateur.Stream())->Donnees();
}
// A formatter reading AOctets from their start.
inline std::unique_ptr<core::TBinaryFormatter, core::TLibereur> Flux(const std::vector<uint8_t>& AOctets) {
  auto f = Formateur();
  auto* m = static_cast<core::TMemoryStream*>(f->Stream());
  m->Write(AOctets.data(), static_cast<Integer>(AOctets.size()));
  m->SetPosition(0);
  return f;
}
// The messages of a result and of its children, depth first, one a line.
inline String MessagesArbre(const TRef<core::IResultat>& AResultat) {
  if (!AResultat) return {};
  String s = AResultat->GetMessage() + u"\n";
  for (const auto& f : AResultat->Fils()) s += MessagesArbre(f);
  return s;
}
// Reads a section of the stored table of name ANom; the error tree's
// messages, "" when none.
inline String LireSection(TNetBaseVlq& ABase, const char16_t* ANom, const std::vector<uint8_t>& AOctets) {
  auto* net = dynamic_cast<formats::shared::TNetXiQdr*>(ABase.GetNetDonneeDuNom(ANom));
  if (!net) return u"no table";
  auto f = Flux(AOctets);
  try {
    net->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (objectdb::EExceptionDeserializationNetDonnee& ex) {
    return MessagesArbre(ex.GetResultat());
  } catch (objectdb::EExceptionNet& ex) {
    return u"Exception : " + ex.Message();
  }
  return {};
}
// A binary formatter's string: Int32 byte count, then UTF-8.
inline std::vector<uint8_t> ChaineStockee(const std::string& AChaine) {
  const auto n = static_cast<uint32_t>(AChaine.size());
  std::vector<uint8_t> r;
  for (int i = 0; i < 4; ++i) r.push_back(static_cast<uint8_t>(n >> (8 * i)));
  r.insert(r.end(), AChaine.begin(), AChaine.end());
  return r;
}

}  // namespace formats::product::essai
