#pragma once
// Establishments, disciplines and contracts: CONTRAT, DISCIPLINE,
// GENREETABLISSEMENT, ETABLISSEMENT and ETABLISSEMENTBASE.
//
// - CONTRAT, DISCIPLINE and GENREETABLISSEMENT have packed raw layouts; their
//   older layouts hold ANSI texts (cut to the row's capacities) and no
//   origin: an old kind of establishment takes the one its label names.
// - ETABLISSEMENT and ETABLISSEMENTBASE hold strings and travel field by
//   field, always: only the timetabling product (from 16.0.0.0) and this
//   product (from 12.0.0.0) have them; any other product registers neither.
// - Enumerations stored in a Cardinal (Statut, Rang, OrigineConstruction)
//   are read from its low byte and written back as a Cardinal.
// - Built-in rows: the empty contract, the empty kind of establishment and
//   the college and lycée kinds (their origin forced on a row found by its
//   label, also when only searching), and, in a base opened from a file
//   whose establishments-of-the-base table is empty, the principal one.
#include <array>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_Zone.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Contrat, Discipline, Etablissement, EtablissementBase, GenreEtablissement)

namespace etablissement {
QUORVEL_CHAMPS_NET(Ident, Code, CodeGestion, LabelCourt, LabelLong, Nom, IdentDisciplineGEP, NumeroDisciplineGEP,
                   Libelle, HSADiscipline, RestitutionMoyens, NombrePoste, Abreviation, Sigle, IdentCoordonnees,
                   IdentGenreEtablissement, Utilisation, NumeroRNE, Academie, IdentZone, Statut, Rang, Sensible,
                   DateFichiersSconet, NumeroRNESconet, AnneeScolaireSconet, OrigineConstruction,
                   CheminExportationVelmare, NumeroHebergement, IdentEtablissement, NumeroCoordonnees,
                   NumeroGenreEtablissement, NumeroZone, NumeroEtablissement)
}  // namespace etablissement

// The origin an old kind's label names, whole texts compared ignoring case
// (accents count): empty, the empty kind; "COLLEGE" ("SCUOLA MEDIA" in an
// installation of country 1), the college; "LYCEE" ("LICEO"), the lycée;
// any other, a user's.
model::shared::TypeOrigineCreationGenreEtablissement OrigineCreationGenreEtablissementDuLibelle(const String& ALibelle);

// ---- layouts, each old one after the next ----

struct TypeNetContrat
    : TDispositionNet<118, etablissement::Ident<Cardinal>, etablissement::Code<core::_TYPE_CHAINE_COURTE<1>>,
                      etablissement::CodeGestion<core::_TYPE_CHAINE_COURTE<2>>,
                      etablissement::LabelCourt<core::_TYPE_CHAINE_COURTE<10>>,
                      etablissement::LabelLong<core::_TYPE_CHAINE_COURTE<40>>> {};
struct TypeNetContratZKTAvant1500 : TAvant<TypeNetContrat, 64, TRetype<etablissement::Code<TypeChaineAnsiAncienne<2>>>,
                                           TRetype<etablissement::CodeGestion<TypeChaineAnsiAncienne<3>>>,
                                           TRetype<etablissement::LabelCourt<TypeChaineAnsiAncienne<11>>>,
                                           TRetype<etablissement::LabelLong<TypeChaineAnsiAncienne<44>>>> {};

struct TypeNetDiscipline
    : TDispositionNet<58, etablissement::Ident<Cardinal>, etablissement::Nom<core::_TYPE_CHAINE_COURTE<8>>,
                      etablissement::IdentDisciplineGEP<Cardinal, TReference<etablissement::NumeroDisciplineGEP<>,
                                                                             model::shared::TXiDisciplineGEP, false>>,
                      etablissement::Libelle<core::_TYPE_CHAINE_COURTE<15>>> {};
// The three staffing fields are not read.
struct TypeNetDisciplineZKTAvant1500
    : TAvant<TypeNetDiscipline, 56, TRetype<etablissement::Nom<TypeChaineAnsiAncienne<12>>>,
             TAjouteApres<etablissement::Nom<>, etablissement::HSADiscipline<std::array<core::Byte, 8>>>,
             TAjouteApres<etablissement::HSADiscipline<>, etablissement::RestitutionMoyens<std::array<core::Byte, 8>>>,
             TAjouteApres<etablissement::RestitutionMoyens<>, etablissement::NombrePoste<Cardinal>>,
             TRetype<etablissement::Libelle<TypeChaineAnsiAncienne<16>>>> {};
// This product's: the code as the name; no imported discipline.
struct TypeNetDisciplineVLQAvant12_0_0
    : TAvant<TypeNetDiscipline, 54,
             TRemplace<etablissement::Nom<>,
                       etablissement::Code<core::_TYPE_CHAINE_COURTE<8>, TCopieVers<etablissement::Nom<>>>>,
             TRetire<etablissement::IdentDisciplineGEP<>>> {};
struct TypeNetDisciplineVLQAvant11_0_0
    : TAvant<TypeNetDisciplineVLQAvant12_0_0, 32, TRetype<etablissement::Code<TypeChaineAnsiAncienne<9>>>,
             TRetype<etablissement::Libelle<TypeChaineAnsiAncienne<19>>>> {};

// The kinds: the origin of an old one from its label.
struct TypeNetGenreEtablissement : liste_personnel::TCourante<model::shared::TypeOrigineCreationGenreEtablissement> {};
struct TypeNetGenreEtablissementZKTAvant1600
    : TAvant<TypeNetGenreEtablissement, 56,
             liste_personnel::TAvant1600<25, &OrigineCreationGenreEtablissementDuLibelle>> {};
struct TypeNetGenreEtablissementZKTAvant1500
    : TAvant<TypeNetGenreEtablissementZKTAvant1600, 32, liste_personnel::TAvant1500> {};

QUORVEL_NET_QDR_CLASSES(Contrat, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(Discipline, ZKTAvant1500, VLQAvant12_0_0, VLQAvant11_0_0)
QUORVEL_LISTE_PERSONNEL_CLASSES(GenreEtablissement, TypeGenreEtablissement)

// Enumerations (Statut, Rang, OrigineConstruction) stored in a Cardinal:
// read from its low byte.
struct TypeNetEtablissement
    : TDispositionNetParChamps<
          41, etablissement::Ident<Cardinal>, etablissement::Nom<String>, etablissement::Abreviation<String>,
          etablissement::Sigle<String>,
          etablissement::IdentCoordonnees<
              Cardinal, TReference<etablissement::NumeroCoordonnees<>, model::shared::TXiCoordonnees, false>>,
          etablissement::IdentGenreEtablissement<
              Cardinal, TReference<etablissement::NumeroGenreEtablissement<>, TXiGenreEtablissement, false>>,
          etablissement::Utilisation<model::shared::TypeUtilisationsEtablissement>, etablissement::NumeroRNE<String>,
          etablissement::Academie<String>,
          etablissement::IdentZone<Cardinal, TReference<etablissement::NumeroZone<>, model::shared::TXiZone, false>>,
          etablissement::Statut<Cardinal>> {};

struct TypeNetEtablissementBase
    : TDispositionNetParChamps<
          41, etablissement::Ident<Cardinal>, etablissement::Rang<Cardinal>, etablissement::Sensible<TBooleenStocke>,
          etablissement::DateFichiersSconet<core::TDateTime>, etablissement::NumeroRNESconet<String>,
          etablissement::AnneeScolaireSconet<Integer>, etablissement::OrigineConstruction<Cardinal>,
          etablissement::CheminExportationVelmare<String>, etablissement::NumeroHebergement<String>,
          etablissement::IdentEtablissement<Cardinal,
                                            TReference<etablissement::NumeroEtablissement<>, TXiEtablissement, true>>> {
};

// The two layouts with strings: field by field whatever the base's options.
template <class Row, class Stored>
class TNetXiQdrChampsContigus : public TNetXiQdrDisposition<Row, Stored, true> {
 public:
  using TNetXiQdrDisposition<Row, Stored, true>::TNetXiQdrDisposition;
  TypeInfosArticle GetInfosArticle() const override {
    TypeInfosArticle infos = TNetXiQdrDisposition<Row, Stored, true>::GetInfosArticle();
    infos.ChampsContigus = true;
    return infos;
  }
};
QUORVEL_NET_QDR_CLASSE(TNetEtablissement, TNetXiQdrChampsContigus<TypeEtablissement, TypeNetEtablissement>)
QUORVEL_NET_QDR_CLASSE(TNetEtablissementBase, TNetXiQdrChampsContigus<TypeEtablissementBase, TypeNetEtablissementBase>)

// ---- built-in rows ----

// The contract of empty code, kept as the table's empty article.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiauxMarvix, Vide)
// The empty kind (kept as the empty article), then the college and lycée
// kinds, labelled by "WinGenreEtablissementCollege" and
// "WinGenreEtablissementLycee".
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxGenreEtablissement,
                                       TGestionnaireArticlesInitiauxMarvix, Vide, PreExistants)
// The principal establishment of a base opened with none, named kNomEtablissementBaseExemple.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxEtablissementBase,
                                       TGestionnaireArticlesInitiauxMarvix, Exemples)
inline constexpr const char16_t* kNomEtablissementBaseExemple = u"QUORVEL";

// Each table registered by its layout rules, first that holds wins.
QUORVEL_INSTANCIATEURS(Contrat, Discipline, GenreEtablissement, Etablissement, EtablissementBase)

}  // namespace formats::shared
