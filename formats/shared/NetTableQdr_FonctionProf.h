#pragma once
// FONCTIONPROF: teachers' functions, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_FonctionProf.h"

namespace formats::shared {

using model::shared::TypeFonctionProf;
using model::shared::TXiFonctionProf;

#pragma pack(push, 1)
struct TypeNetFonctionProf {
  static constexpr Integer kTailleBrute = 57;
  Cardinal Ident = 0;
  decltype(TypeFonctionProf::OrigineCreation) OrigineCreation{};
  TChaineCourteStockee<25> Libelle;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetFonctionProf);
QUORVEL_CHAMP_BRUT(TypeNetFonctionProf, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetFonctionProf, Libelle, 5);
QUORVEL_DECRIRE_RECORD(TypeNetFonctionProf, Ident, OrigineCreation, Libelle)

class TNetFonctionProf : public TNetListeAvecOrigineQdr<TypeFonctionProf, TypeNetFonctionProf> {
  QUORVEL_CLASSE(TNetFonctionProf, TNetXiQdr)

 public:
  using TNetListeAvecOrigineQdr::TNetListeAvecOrigineQdr;
};

class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  // Where the built-in numbers go (0 included); a test counts them.
  virtual void MarquerPreExistant(TXiFonctionProf& ATable, Cardinal ANumero);
};

// ---- older layouts (read only) ----

using TypeNetFonctionProfZKTAvant1500 = TypeNetListePersonnelZKTAvant1500;
using TypeNetFonctionProfZKTAvant1600 = TypeNetListePersonnelZKTAvant1600;

// The origin an old label names ("ENSEIGNT" 1 to "ASSIST ETR" 6), else the user's.
model::shared::TypeOrigineCreationFonctionProf OrigineCreationFonctionProfDuLibelle(const String& ALibelle);

QUORVEL_LISTE_PERSONNEL_ANCIENNE(TNetFonctionProfZKTAvant1500, TypeFonctionProf, TypeNetFonctionProfZKTAvant1500, OrigineCreationFonctionProfDuLibelle)
QUORVEL_LISTE_PERSONNEL_ANCIENNE(TNetFonctionProfZKTAvant1600, TypeFonctionProf, TypeNetFonctionProfZKTAvant1600, OrigineCreationFonctionProfDuLibelle)

const std::vector<TRegleFormatQdr>& ReglesFormatFonctionProf();
objectdb::TNetXi* InstancierFonctionProf(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
