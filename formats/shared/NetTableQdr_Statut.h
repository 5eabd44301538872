#pragma once
// STATUT: teachers' statuses, a packed layout of ident, one-byte origin,
// label of 50 and the status. The timetabling product's older layouts carry
// no origin: it comes from the label.
#include <span>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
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

// ---- older layouts (read only; Defaut is not carried) ----

#pragma pack(push, 1)
struct TypeNetStatutZKTAvant1600 {
  static constexpr Integer kTailleBrute = 108;
  Cardinal Ident = 0;
  core::TypeChaineCourte50 Libelle;
  model::shared::TypeStatutProfesseur Statut{};
  bool Defaut = false;  // not carried
};
#pragma pack(pop)
struct TypeNetStatutZKTAvant1500 {
  static constexpr Integer kTailleBrute = 60;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<51> Libelle;
  model::shared::TypeStatutProfesseur Statut{};
  bool Defaut = false;  // not carried
};
QUORVEL_TAILLE_BRUTE(TypeNetStatutZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetStatutZKTAvant1600, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetStatutZKTAvant1600, Statut, 106);
QUORVEL_CHAMP_BRUT(TypeNetStatutZKTAvant1600, Defaut, 107);
QUORVEL_TAILLE_BRUTE(TypeNetStatutZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetStatutZKTAvant1500, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetStatutZKTAvant1500, Statut, 55);
QUORVEL_CHAMP_BRUT(TypeNetStatutZKTAvant1500, Defaut, 56);
QUORVEL_DECRIRE_RECORD(TypeNetStatutZKTAvant1600, Ident, Libelle, Statut, Defaut)
QUORVEL_DECRIRE_RECORD(TypeNetStatutZKTAvant1500, Ident, Libelle, Statut, Defaut)

// The origin an old status's label names, by the installation's country:
// "Titolare" 2 then "Provvisorio" 1 in country 1, "Definitive" 2 then
// "Temporary" 1 in country 6, else "Définitif" 2 then "Provisoire" 1.
model::shared::TypeOrigineCreationStatutProfesseur OrigineCreationStatutDuLibelle(const String& ALibelle);

QUORVEL_NET_QDR_LECTURE(TNetStatutZKTAvant1500, TypeStatut, TypeNetStatutZKTAvant1500)
QUORVEL_NET_QDR_LECTURE(TNetStatutZKTAvant1600, TypeStatut, TypeNetStatutZKTAvant1600)

const std::vector<TRegleFormatQdr>& ReglesFormatStatut();
objectdb::TNetXi* InstancierStatut(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
