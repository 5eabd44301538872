#pragma once
// STATUT: teachers' statuses, a packed layout of ident, one-byte origin,
// label of 50 and the status. The timetabling product's older layouts are
// selected and not read yet.
#include <span>

#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Statut.h"

namespace formats::shared {

using model::shared::TypeStatut;
using model::shared::TXiStatut;

#pragma pack(push, 1)
struct TypeNetStatut {
  static constexpr Integer kTailleBrute = 108;
  Cardinal Ident = 0;
  model::shared::TypeOrigineCreationStatutProfesseur OrigineCreation{};
  TChaineCourteStockee<50> Libelle;
  model::shared::TypeStatutProfesseur Statut{};
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetStatut);
QUORVEL_CHAMP_BRUT(TypeNetStatut, Libelle, 5);
QUORVEL_CHAMP_BRUT(TypeNetStatut, Statut, 107);
QUORVEL_DECRIRE_RECORD(TypeNetStatut, Ident, OrigineCreation, Libelle, Statut)

class TNetStatut : public TNetListeAvecOrigineQdr<TypeStatut, TypeNetStatut> {
  QUORVEL_CLASSE(TNetStatut, TNetXiQdr)

 public:
  using TNetListeAvecOrigineQdr::TNetListeAvecOrigineQdr;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetStatut& ANet, TypeStatut& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeStatut& AXi, TypeNetStatut& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// The built-in statuses every base holds: a new teacher takes the first.
struct TStatutPreExistant {
  model::shared::TypeOrigineCreationStatutProfesseur Origine;
  const char16_t* Cle;  // of the label's translation
  model::shared::TypeStatutProfesseur Statut;
};
std::span<const TStatutPreExistant> StatutsPreExistants();

const std::vector<TRegleFormatQdr>& ReglesFormatStatut();
objectdb::TNetXi* InstancierStatut(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
