#pragma once
// The entity bindings of typed XML: for each kind of row, the table of the
// served base (BaseServie) that holds it, how its label is made (for
// "LibelleCourant") and the ordering whose rank is its position (for -2).
// One descriptor per binding, all in one table; each named class
// (TXmlDonneesClasse, ...) is TXmlDonneesEntite over its descriptor, so "N"
// always carries the row's Ident and a request's "N" reads back as an
// article number (0: no row).
//
// A table still declared provisionally (rows with their Ident only) binds
// its Idents already; its label is empty and its position 0 until its
// fields come. The four bindings whose label raises give the table's
// missing-row error for an article number that designates no row.
#include <array>

#include "web/protocol/XmlDonneesProduit.h"

namespace model::queries {
class TBaseXiVlq;
}
namespace objectdb {
class TXiClientServeur_;
class TIndexXi;
}  // namespace objectdb

namespace web::pages {

using core::Cardinal;
using core::String;
using model::queries::TBaseXiVlq;
using web::protocol::TNoeudXml;

enum class TypeLiaisonXml {
  AbsenceEleve, AbsenceRepas, AppreciationGenerique, Classe, ClasseHistorique, CommentaireOrientation,
  Competence, Discipline, DocumentJoint, Dossier, Entreprise, ElementPilierDeCompetence, Eleve,
  EtablissementAccueil, Evaluation, FamilleGenerique, Groupe, InfoMedicale, InspecteurPedagogique,
  InternetActualite, InternetAliment, InternetCategorie, InternetEvenement, InternetRepas, LieuDossier,
  MaitreDeStage, Matiere, Mention, MetaMatiere, MotifAbsenceEleve, MotifRetard, Niveau, ObjetDossier, Option,
  Orientation, OrientationEleve, Palier, PassageInfirmerie, PeriodeNotation, Personnel, PilierDeCompetence,
  Professeur, RelationSpecialiteOption, Responsable, Retard, Service, SousItem, SousMatiere, Specialite, Stage,
  Suivis, SuiviStage, TypeDeStage, Punition, NaturePunition, AppreciationAnnuelle, Appreciation,
  DocJointEtablissement
};
inline constexpr size_t kNombreLiaisonsXml = 58;

struct TDescripteurLiaisonXml {
  TypeLiaisonXml Genre;
  const char16_t* Classe;  // the binding's name, "TXmlDonneesClasse"
  objectdb::TXiClientServeur_* (*Table)(TBaseXiVlq& ABase);
  // Null: the binding has no label.
  String (*Libelle)(TBaseXiVlq& ABase, Cardinal ANumero);
  // Null: the position is 0.
  objectdb::TIndexXi* (*Ordre)(TBaseXiVlq& ABase);
};

// In the order of TypeLiaisonXml.
const std::array<TDescripteurLiaisonXml, kNombreLiaisonsXml>& DescripteursLiaisonsXml();
const TDescripteurLiaisonXml& DescripteurLiaisonXml(TypeLiaisonXml AGenre);

// A binding over the served base: the protocol layer calls it back with no
// call context, so each call reads BaseServie().
class TLiaisonXmlTable : public web::protocol::TLiaisonXml {
 public:
  explicit TLiaisonXmlTable(const TDescripteurLiaisonXml& ADescripteur) : FDescripteur(ADescripteur) {}
  objectdb::TXiClientServeur_* GetXiCS() const;
  Cardinal NumeroEnIdent(Cardinal ANumero) const override;
  Cardinal IdentEnNumero(Cardinal AIdent) const override;
  String GetLibelleTable(Cardinal ANumero) const override;
  core::Integer GetPositionTable(Cardinal ANumero) const override;

 private:
  const TDescripteurLiaisonXml& FDescripteur;
};

const TLiaisonXmlTable& LiaisonXml(TypeLiaisonXml AGenre);

template <TypeLiaisonXml G>
struct TLiaisonDe {
  static const web::protocol::TLiaisonXml& Liaison() { return LiaisonXml(G); }
};

template <TypeLiaisonXml G>
using TXmlDonneesLiee = web::protocol::TXmlDonneesEntite<TLiaisonDe<G>>;

using TXmlDonneesAbsenceEleve = TXmlDonneesLiee<TypeLiaisonXml::AbsenceEleve>;
using TXmlDonneesAbsenceRepas = TXmlDonneesLiee<TypeLiaisonXml::AbsenceRepas>;
using TXmlDonneesAppreciationGenerique = TXmlDonneesLiee<TypeLiaisonXml::AppreciationGenerique>;
using TXmlDonneesClasse = TXmlDonneesLiee<TypeLiaisonXml::Classe>;
using TXmlDonneesClasseHistorique = TXmlDonneesLiee<TypeLiaisonXml::ClasseHistorique>;
using TXmlDonneesCommentaireOrientation = TXmlDonneesLiee<TypeLiaisonXml::CommentaireOrientation>;
using TXmlDonneesCompetence = TXmlDonneesLiee<TypeLiaisonXml::Competence>;
using TXmlDonneesDiscipline = TXmlDonneesLiee<TypeLiaisonXml::Discipline>;
using TXmlDonneesDocumentJoint = TXmlDonneesLiee<TypeLiaisonXml::DocumentJoint>;
using TXmlDonneesDossier = TXmlDonneesLiee<TypeLiaisonXml::Dossier>;
using TXmlDonneesEntreprise = TXmlDonneesLiee<TypeLiaisonXml::Entreprise>;
using TXmlDonneesElementPilierDeCompetence = TXmlDonneesLiee<TypeLiaisonXml::ElementPilierDeCompetence>;
using TXmlDonneesEleve = TXmlDonneesLiee<TypeLiaisonXml::Eleve>;
using TXmlDonneesEtablissementAccueil = TXmlDonneesLiee<TypeLiaisonXml::EtablissementAccueil>;
using TXmlDonneesEvaluation = TXmlDonneesLiee<TypeLiaisonXml::Evaluation>;
using TXmlDonneesFamilleGenerique = TXmlDonneesLiee<TypeLiaisonXml::FamilleGenerique>;
using TXmlDonneesGroupe = TXmlDonneesLiee<TypeLiaisonXml::Groupe>;
using TXmlDonneesInfoMedicale = TXmlDonneesLiee<TypeLiaisonXml::InfoMedicale>;
using TXmlDonneesInspecteurPedagogique = TXmlDonneesLiee<TypeLiaisonXml::InspecteurPedagogique>;
using TXmlDonneesInternetActualite = TXmlDonneesLiee<TypeLiaisonXml::InternetActualite>;
using TXmlDonneesInternetAliment = TXmlDonneesLiee<TypeLiaisonXml::InternetAliment>;
using TXmlDonneesInternetCategorie = TXmlDonneesLiee<TypeLiaisonXml::InternetCategorie>;
using TXmlDonneesInternetEvenement = TXmlDonneesLiee<TypeLiaisonXml::InternetEvenement>;
using TXmlDonneesInternetRepas = TXmlDonneesLiee<TypeLiaisonXml::InternetRepas>;
using TXmlDonneesLieuDossier = TXmlDonneesLiee<TypeLiaisonXml::LieuDossier>;
using TXmlDonneesMaitreDeStage = TXmlDonneesLiee<TypeLiaisonXml::MaitreDeStage>;
using TXmlDonneesMatiere = TXmlDonneesLiee<TypeLiaisonXml::Matiere>;
using TXmlDonneesMention = TXmlDonneesLiee<TypeLiaisonXml::Mention>;
using TXmlDonneesMetaMatiere = TXmlDonneesLiee<TypeLiaisonXml::MetaMatiere>;
using TXmlDonneesMotifAbsenceEleve = TXmlDonneesLiee<TypeLiaisonXml::MotifAbsenceEleve>;
using TXmlDonneesMotifRetard = TXmlDonneesLiee<TypeLiaisonXml::MotifRetard>;
using TXmlDonneesNiveau = TXmlDonneesLiee<TypeLiaisonXml::Niveau>;
using TXmlDonneesObjetDossier = TXmlDonneesLiee<TypeLiaisonXml::ObjetDossier>;
using TXmlDonneesOption = TXmlDonneesLiee<TypeLiaisonXml::Option>;
using TXmlDonneesOrientation = TXmlDonneesLiee<TypeLiaisonXml::Orientation>;
using TXmlDonneesOrientationEleve = TXmlDonneesLiee<TypeLiaisonXml::OrientationEleve>;
using TXmlDonneesPalier = TXmlDonneesLiee<TypeLiaisonXml::Palier>;
using TXmlDonneesPassageInfirmerie = TXmlDonneesLiee<TypeLiaisonXml::PassageInfirmerie>;
using TXmlDonneesPeriodeNotation = TXmlDonneesLiee<TypeLiaisonXml::PeriodeNotation>;
using TXmlDonneesPersonnel = TXmlDonneesLiee<TypeLiaisonXml::Personnel>;
using TXmlDonneesPilierDeCompetence = TXmlDonneesLiee<TypeLiaisonXml::PilierDeCompetence>;
using TXmlDonneesProfesseur = TXmlDonneesLiee<TypeLiaisonXml::Professeur>;
using TXmlDonneesRelationSpecialiteOption = TXmlDonneesLiee<TypeLiaisonXml::RelationSpecialiteOption>;
using TXmlDonneesResponsable = TXmlDonneesLiee<TypeLiaisonXml::Responsable>;
using TXmlDonneesRetard = TXmlDonneesLiee<TypeLiaisonXml::Retard>;
using TXmlDonneesSousItem = TXmlDonneesLiee<TypeLiaisonXml::SousItem>;
using TXmlDonneesSousMatiere = TXmlDonneesLiee<TypeLiaisonXml::SousMatiere>;
using TXmlDonneesSpecialite = TXmlDonneesLiee<TypeLiaisonXml::Specialite>;
using TXmlDonneesStage = TXmlDonneesLiee<TypeLiaisonXml::Stage>;
using TXmlDonneesSuivis = TXmlDonneesLiee<TypeLiaisonXml::Suivis>;
using TXmlDonneesSuiviStage = TXmlDonneesLiee<TypeLiaisonXml::SuiviStage>;
using TXmlDonneesTypeDeStage = TXmlDonneesLiee<TypeLiaisonXml::TypeDeStage>;
using TXmlDonneesPunition = TXmlDonneesLiee<TypeLiaisonXml::Punition>;
using TXmlDonneesNaturePunition = TXmlDonneesLiee<TypeLiaisonXml::NaturePunition>;
using TXmlDonneesAppreciationAnnuelle = TXmlDonneesLiee<TypeLiaisonXml::AppreciationAnnuelle>;
using TXmlDonneesAppreciation = TXmlDonneesLiee<TypeLiaisonXml::Appreciation>;
using TXmlDonneesDocJointEtablissement = TXmlDonneesLiee<TypeLiaisonXml::DocJointEtablissement>;

class TXmlDonneesService : public TXmlDonneesLiee<TypeLiaisonXml::Service> {
 public:
  // The category of the service's subject (genre 16) or, for a sub-subject
  // service, of its sub-subject (genre 31), never duplicated; null when the
  // service row does not exist. AAvecDoublon is not used. Reads the served
  // base, as the bindings do.
  static TNoeudXml CreerNoeudMatiere(TNoeudXml APere, core::StringView ANom, Cardinal ANumero, bool AAvecDoublon);
};

}  // namespace web::pages
