#pragma once
// Stored natures of teaching posts, with the read-only layouts of the
// timetabling product's older bases (before 14.0.99.0 and before 16.0.0.0,
// on four numbers), which carry no origin: it comes from the label.
//
// Byte layouts (packed, little-endian; (N) a short string of capacity N: a
// 16-bit length then N UTF-16 units; WN an ANSI string of width N):
//   NATURESUPPORT  57: Ident 0, OrigineCreation 4, Libelle(25) 5
//          <16.0   56: Ident 0, Libelle(25) 4
//          <15.0   32: Ident 0, Libelle W28 4 (cut to 25)
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_NatureSupport.h"

namespace formats::shared {

using model::shared::TypeNatureSupport;
using model::shared::TypeOrigineCreationNatureSupport;

#pragma pack(push, 1)
struct TypeNetNatureSupport {
  static constexpr Integer kTailleBrute = 57;
  Cardinal Ident = 0;
  core::Byte OrigineCreation = 0;
  TChaineCourteStockee<25> Libelle;
};
struct TypeNetNatureSupportZKTAvant1600 {
  static constexpr Integer kTailleBrute = 56;
  Cardinal Ident = 0;
  core::TypeChaineCourte25 Libelle;
};
struct TypeNetNatureSupportZKTAvant1500 {
  static constexpr Integer kTailleBrute = 32;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<28> Libelle;
};
#pragma pack(pop)

QUORVEL_DECRIRE_RECORD(TypeNetNatureSupport, Ident, OrigineCreation, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetNatureSupportZKTAvant1600, Ident, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetNatureSupportZKTAvant1500, Ident, Libelle)

class TNetNatureSupport : public TNetXiQdrType<TypeNatureSupport, TypeNetNatureSupport> {
  QUORVEL_CLASSE(TNetNatureSupport, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetNatureSupport& ANet, TypeNatureSupport& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeNatureSupport& AXi, TypeNetNatureSupport& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};
class TNetNatureSupportZKTAvant1600 : public TNetXiQdrType<TypeNatureSupport, TypeNetNatureSupportZKTAvant1600> {
  QUORVEL_CLASSE(TNetNatureSupportZKTAvant1600, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetNatureSupportZKTAvant1600& ANet, TypeNatureSupport& AXi,
                                                        TypeNetCommande ACommande) override;
};
class TNetNatureSupportZKTAvant1500 : public TNetXiQdrType<TypeNatureSupport, TypeNetNatureSupportZKTAvant1500> {
  QUORVEL_CLASSE(TNetNatureSupportZKTAvant1500, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetNatureSupportZKTAvant1500& ANet, TypeNatureSupport& AXi,
                                                        TypeNetCommande ACommande) override;
};

// The origin an old label stands for: "BMP", "CH", "PEPS", "SNB", case
// ignored; any other label is a user's.
TypeOrigineCreationNatureSupport OrigineNatureSupportDeLibelle(const String& ALibelle);

// The four built-in natures ("WinNatureSupport/CH", "/PEPS", "/BMP",
// "/SNB"): by origin, else by label, else created unless searching; one
// found by label or created takes its origin, also in a search.
class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

TypeClasseNetXi ClasseNetNatureSupport(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
objectdb::TNetXi* InstancierNatureSupport(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
