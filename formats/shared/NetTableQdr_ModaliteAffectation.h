#pragma once
// MODALITEAFFECTATION: assignment modes, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts are selected and not read yet.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"

namespace formats::shared {

using model::shared::TypeModaliteAffectation;
using model::shared::TXiModaliteAffectation;

#pragma pack(push, 1)
struct TypeNetModaliteAffectation {
  static constexpr Integer kTailleBrute = 57;
  Cardinal Ident = 0;
  decltype(TypeModaliteAffectation::OrigineCreation) OrigineCreation{};
  TChaineCourteStockee<25> Libelle;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetModaliteAffectation);
QUORVEL_CHAMP_BRUT(TypeNetModaliteAffectation, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetModaliteAffectation, Libelle, 5);
QUORVEL_DECRIRE_RECORD(TypeNetModaliteAffectation, Ident, OrigineCreation, Libelle)

class TNetModaliteAffectation : public TNetListeAvecOrigineQdr<TypeModaliteAffectation, TypeNetModaliteAffectation> {
  QUORVEL_CLASSE(TNetModaliteAffectation, TNetXiQdr)

 public:
  using TNetListeAvecOrigineQdr::TNetListeAvecOrigineQdr;
};

class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

const std::vector<TRegleFormatQdr>& ReglesFormatModaliteAffectation();
objectdb::TNetXi* InstancierModaliteAffectation(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
