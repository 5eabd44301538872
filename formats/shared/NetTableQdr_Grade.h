#pragma once
// GRADE: teachers' grades, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_Grade.h"

namespace formats::shared {

using model::shared::TypeGrade;
using model::shared::TXiGrade;

#pragma pack(push, 1)
struct TypeNetGrade {
  static constexpr Integer kTailleBrute = 57;
  Cardinal Ident = 0;
  decltype(TypeGrade::OrigineCreation) OrigineCreation{};
  TChaineCourteStockee<25> Libelle;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetGrade);
QUORVEL_CHAMP_BRUT(TypeNetGrade, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetGrade, Libelle, 5);
QUORVEL_DECRIRE_RECORD(TypeNetGrade, Ident, OrigineCreation, Libelle)

class TNetGrade : public TNetListeAvecOrigineQdr<TypeGrade, TypeNetGrade> {
  QUORVEL_CLASSE(TNetGrade, TNetXiQdr)

 public:
  using TNetListeAvecOrigineQdr::TNetListeAvecOrigineQdr;
};

class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// ---- older layouts (read only) ----

using TypeNetGradeZKTAvant1500 = TypeNetListePersonnelZKTAvant1500;
using TypeNetGradeZKTAvant1600 = TypeNetListePersonnelZKTAvant1600;

// The origin an old label names ("PEGC" 1, "AGREGE" 2, "AE" 3), else the user's.
model::shared::TypeOrigineCreationGrade OrigineCreationGradeDuLibelle(const String& ALibelle);

QUORVEL_LISTE_PERSONNEL_ANCIENNE(TNetGradeZKTAvant1500, TypeGrade, TypeNetGradeZKTAvant1500, OrigineCreationGradeDuLibelle)
QUORVEL_LISTE_PERSONNEL_ANCIENNE(TNetGradeZKTAvant1600, TypeGrade, TypeNetGradeZKTAvant1600, OrigineCreationGradeDuLibelle)

const std::vector<TRegleFormatQdr>& ReglesFormatGrade();
objectdb::TNetXi* InstancierGrade(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
