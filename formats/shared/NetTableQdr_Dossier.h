#pragma once
// Case-file reference lists: ACTEURDOSSIER, LIEUDOSSIER and OBJETDOSSIER.
// None refers to another table.
//
// - The current layouts travel field by field; their enumerations are
//   stored as the ordinal in a Cardinal, and reading takes the low byte.
// - The older layouts of the road product are read only; an old row's
//   origin is derived from its name or label, trimmed, case ignored, among
//   the old texts of its place kind or category (none for an actor's, and
//   none for the miscellaneous and no-category objects). A place of a base
//   before 10.0.0.0 is a school-life place.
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
#include "formats/shared/NetTableQdr_OriginesAnciennes.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace formats::shared {

QUORVEL_TYPES_PARTAGES(TypeActeurDossier, TypeLieuDossier, TypeObjetDossier, TXiActeurDossier, TXiLieuDossier,
                       TXiObjetDossier)

namespace dossier {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, Nom, GenreLieu, GenreCategorieDossier, Libelle, DossierObligatoire, Couleur)
// An old row's origin, from its text (and its kind or category).
void OrigineDuNomActeur(const TNetXiQdr&, TypeActeurDossier& X);
void OrigineDuNomLieu(const TNetXiQdr&, TypeLieuDossier& X);
// Before 10.0.0.0, every place is a school-life place.
void LieuVieScolaireEtOrigine(const TNetXiQdr&, TypeLieuDossier& X);
void OrigineDuLibelleObjet(const TNetXiQdr&, TypeObjetDossier& X);
// The text, then its origin, once the other fields are read.
template <auto AApres>
using TTexteEtOrigine = TPuis<TEnDernier<TCopie>, AApres>;
using TNomActeur = TTexteEtOrigine<&OrigineDuNomActeur>;
using TNomLieu = TTexteEtOrigine<&OrigineDuNomLieu>;
using TNomLieuVieScolaire = TTexteEtOrigine<&LieuVieScolaireEtOrigine>;
using TLibelleObjet = TTexteEtOrigine<&OrigineDuLibelleObjet>;
}  // namespace dossier

// ---- current layouts ----

struct TypeNetActeurDossier
    : TDispositionNetParChamps<12, dossier::Ident<Cardinal>, dossier::OrigineCreation<Cardinal>, dossier::Nom<String>> {
};
struct TypeNetLieuDossier : TDispositionNetParChamps<16, dossier::Ident<Cardinal>, dossier::OrigineCreation<Cardinal>,
                                                     dossier::GenreLieu<Cardinal>, dossier::Nom<String>> {};
struct TypeNetObjetDossier
    : TDispositionNetParChamps<21, dossier::Ident<Cardinal>, dossier::OrigineCreation<Cardinal>,
                               dossier::GenreCategorieDossier<Cardinal>, dossier::Libelle<String>,
                               dossier::DossierObligatoire<TBooleenStocke>, dossier::Couleur<Integer>> {};

// ---- older layouts of the road product, each one after the next ----

struct TypeNetActeurDossierVLQAvant12_0_0
    : TAvantBrut<TypeNetActeurDossier, 86, TRetireNonLu<dossier::OrigineCreation<>>,
                 TRetype<dossier::Nom<core::TypeChaineCourte40, dossier::TNomActeur>>> {};
struct TypeNetActeurDossierVLQAvant11_0_0
    : TAvant<TypeNetActeurDossierVLQAvant12_0_0, 48, TRetype<dossier::Nom<TTexteAnsi<44>>>> {};

struct TypeNetLieuDossierVLQAvant12_0_0
    : TAvantBrut<TypeNetLieuDossier, 87, TRetireNonLu<dossier::OrigineCreation<>>,
                 TRetype<dossier::GenreLieu<model::shared::TypeGenreLieuDossier, TCopie>>,
                 TRetype<dossier::Nom<TChaineCourteStockee<40>, dossier::TNomLieu>>> {};
struct TypeNetLieuDossierVLQAvant11_0_0
    : TAvant<TypeNetLieuDossierVLQAvant12_0_0, 48, TRetype<dossier::Nom<TTexteAnsi<43>>>> {};
struct TypeNetLieuDossierVLQAvant10_0_0 : TAvant<TypeNetLieuDossierVLQAvant11_0_0, 48, TRetire<dossier::GenreLieu<>>,
                                                 TRetype<dossier::Nom<TTexteAnsi<44>, dossier::TNomLieuVieScolaire>>> {
};

struct TypeNetObjetDossierVLQAvant12_0_0
    : TAvantBrut<TypeNetObjetDossier, 92, TRetireNonLu<dossier::OrigineCreation<>>,
                 TRetype<dossier::GenreCategorieDossier<model::shared::TypeGenreCategorieDossier, TCopie>>,
                 TRetype<dossier::Libelle<TChaineCourteStockee<40>, dossier::TLibelleObjet>>,
                 TRetype<dossier::DossierObligatoire<core::Byte, TCopie>>> {};
struct TypeNetObjetDossierVLQAvant11_0_0
    : TAvant<TypeNetObjetDossierVLQAvant12_0_0, 52, TRetype<dossier::Libelle<TTexteAnsi<41>>>, TAligne> {};

QUORVEL_NET_QDR_CLASSES(ActeurDossier, VLQAvant11_0_0, VLQAvant12_0_0)
QUORVEL_NET_QDR_CLASSES(LieuDossier, VLQAvant10_0_0, VLQAvant11_0_0, VLQAvant12_0_0)
QUORVEL_NET_QDR_CLASSES(ObjetDossier, VLQAvant11_0_0, VLQAvant12_0_0)

// The origins old texts name: an actor's name; a place's name among those
// of its kind; an object's label among those of its category.
model::shared::TypeOrigineCreationActeurDossier OrigineCreationActeurDossierDuNom(const String& ANom);
model::shared::TypeOrigineCreationLieuDossier OrigineCreationLieuDossierDuNom(
    const String& ANom, model::shared::TypeGenreLieuDossier AGenre);
model::shared::TypeOrigineCreationObjetDossier OrigineCreationObjetDossierDuLibelle(
    const String& ALibelle, model::shared::TypeGenreCategorieDossier ACategorie);

// ---- built-in rows ----

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxActeurDossier, TGestionnaireArticlesInitiauxMarvix,
                                       Exemples)

// Each told whether the base is older than 11.0.0.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX_SELON(TGestionnaireArticlesInitiauxLieuDossier,
                                             TGestionnaireArticlesInitiauxMarvix, EnConversion, Exemples)
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX_SELON(TGestionnaireArticlesInitiauxObjetDossier,
                                             TGestionnaireArticlesInitiauxMarvix, RenommerEnvoiCourrier, PreExistants,
                                             Exemples)

QUORVEL_INSTANCIATEURS(ActeurDossier, LieuDossier, ObjetDossier)

}  // namespace formats::shared
