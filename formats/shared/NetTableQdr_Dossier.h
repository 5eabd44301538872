#pragma once
// Case-file reference lists: ACTEURDOSSIER, LIEUDOSSIER and OBJETDOSSIER.
// None refers to another table.
//
// - The current layouts travel field by field; their enumerations are
//   stored as the ordinal in a Cardinal, and reading takes the low byte.
// - The older layouts of the road product are selected by their rules and
//   not read yet (the table is refused, naming the layout).
// - Built-in rows, each service call protected (a refusal leaves the table
//   as it was and the next row is handled):
//   - actors: the three examples, only in a table that held no row;
//   - places: the nine examples in a table that held no row; in a base
//     before 11.0.0 that held rows, only "En entreprise", renamed when
//     found by origin;
//   - subjects: the mail subject at every load, remembered by the table
//     (0 when none), renamed in a base before 11.0.0; the eighteen examples
//     only in a table that held no row.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace formats::shared {

using model::shared::TypeActeurDossier;
using model::shared::TypeLieuDossier;
using model::shared::TypeObjetDossier;
using model::shared::TXiActeurDossier;
using model::shared::TXiLieuDossier;
using model::shared::TXiObjetDossier;

struct TypeNetActeurDossier {
  static constexpr Integer kTailleDeclaree = 12;
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;  // ordinal of TypeOrigineCreationActeurDossier
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeNetActeurDossier, Ident, OrigineCreation, Nom)
#define QUORVEL_M(c) &TypeNetActeurDossier::c
QUORVEL_TAILLE_DECLAREE(TypeNetActeurDossier, 12, QUORVEL_M(Ident), QUORVEL_M(OrigineCreation), QUORVEL_M(Nom));
#undef QUORVEL_M

struct TypeNetLieuDossier {
  static constexpr Integer kTailleDeclaree = 16;
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;  // ordinal of TypeOrigineCreationLieuDossier
  Cardinal GenreLieu = 0;        // ordinal of TypeGenreLieuDossier
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeNetLieuDossier, Ident, OrigineCreation, GenreLieu, Nom)
#define QUORVEL_M(c) &TypeNetLieuDossier::c
QUORVEL_TAILLE_DECLAREE(TypeNetLieuDossier, 16, QUORVEL_M(Ident), QUORVEL_M(OrigineCreation), QUORVEL_M(GenreLieu),
                        QUORVEL_M(Nom));
#undef QUORVEL_M

struct TypeNetObjetDossier {
  static constexpr Integer kTailleDeclaree = 21;
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;        // ordinal of TypeOrigineCreationObjetDossier
  Cardinal GenreCategorieDossier = 0;  // ordinal of TypeGenreCategorieDossier
  String Libelle;
  bool DossierObligatoire = false;
  Integer Couleur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetObjetDossier, Ident, OrigineCreation, GenreCategorieDossier, Libelle,
                       DossierObligatoire, Couleur)
#define QUORVEL_M(c) &TypeNetObjetDossier::c
QUORVEL_TAILLE_DECLAREE(TypeNetObjetDossier, 21, QUORVEL_M(Ident), QUORVEL_M(OrigineCreation),
                        QUORVEL_M(GenreCategorieDossier), QUORVEL_M(Libelle), QUORVEL_M(DossierObligatoire),
                        QUORVEL_M(Couleur));
#undef QUORVEL_M

QUORVEL_NET_QDR_COURANT(TNetActeurDossier, TypeActeurDossier, TypeNetActeurDossier)
QUORVEL_NET_QDR_COURANT(TNetLieuDossier, TypeLieuDossier, TypeNetLieuDossier)
QUORVEL_NET_QDR_COURANT(TNetObjetDossier, TypeObjetDossier, TypeNetObjetDossier)

// ---- built-in rows ----

class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;
};

class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxMarvix {
 public:
  TGestionnaireArticlesInitiauxLieuDossier(TBaseXi* ABaseXi, bool AEnConversion)
      : TGestionnaireArticlesInitiauxMarvix(ABaseXi), FEnConversion(AEnConversion) {}
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;
  bool EnConversion() const { return FEnConversion; }

 private:
  void GererLieu(model::shared::TypeOrigineCreationLieuDossier AOrigine, bool ARenommer);
  bool FEnConversion;  // the base is older than 11.0.0
};

class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxMarvix {
 public:
  TGestionnaireArticlesInitiauxObjetDossier(TBaseXi* ABaseXi, bool ARenommerEnvoiCourrier)
      : TGestionnaireArticlesInitiauxMarvix(ABaseXi), FRenommerEnvoiCourrier(ARenommerEnvoiCourrier) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;
  bool RenommerEnvoiCourrier() const { return FRenommerEnvoiCourrier; }

 private:
  // The subject of an origin found, adopted or made; 0 when none.
  Cardinal GererObjet(bool AChercherSeulement, model::shared::TypeOrigineCreationObjetDossier AOrigine,
                      bool ARenommer);
  bool FRenommerEnvoiCourrier;  // the base is older than 11.0.0
};

const std::vector<TRegleFormatQdr>& ReglesFormatActeurDossier();
const std::vector<TRegleFormatQdr>& ReglesFormatLieuDossier();
const std::vector<TRegleFormatQdr>& ReglesFormatObjetDossier();

objectdb::TNetXi* InstancierActeurDossier(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierLieuDossier(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierObjetDossier(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
