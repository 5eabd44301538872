#include "model/shared/TableQdr_Professeur.h"

namespace model::shared {

namespace {
template <class F>
core::TChampDescription Champ(const char16_t* ANom, F TypeProfesseur::*AChamp) {
  return {ANom, core::DescriptionSiConnue<F>(), objectdb::DecalageChamp(AChamp)};
}
}  // namespace

const core::TDescriptionType& QuorvelDescriptionDe(TypeProfesseur*) {
  using P = TypeProfesseur;
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = core::description::Record("TypeProfesseur", sizeof(P));
    r.Champs = {Champ(u"Ident", &P::Ident),
                Champ(u"Nom", &P::Nom),
                Champ(u"Prenom", &P::Prenom),
                Champ(u"AbreviationNom", &P::AbreviationNom),
                Champ(u"Infos", &P::Infos),
                Champ(u"NombreDoccurences", &P::NombreDoccurences),
                Champ(u"NumeroCivilite", &P::NumeroCivilite),
                Champ(u"NumeroDiscipline", &P::NumeroDiscipline),
                Champ(u"NumeroIndividu", &P::NumeroIndividu),
                Champ(u"NumeroStatut", &P::NumeroStatut),
                Champ(u"QuotiteAnnuelle", &P::QuotiteAnnuelle),
                Champ(u"QuotiteService", &P::QuotiteService),
                Champ(u"QuotiteServiceRendu", &P::QuotiteServiceRendu),
                Champ(u"MaxHeuresServices", &P::MaxHeuresServices),
                Champ(u"OccupationPonderee", &P::OccupationPonderee),
                Champ(u"AHE", &P::AHE),
                Champ(u"Decharge", &P::Decharge),
                Champ(u"DureeRestante", &P::DureeRestante),
                Champ(u"EstExtrait", &P::EstExtrait),
                Champ(u"RemplacantPotentiel", &P::RemplacantPotentiel),
                Champ(u"NombreHeuresP1", &P::NombreHeuresP1),
                Champ(u"DemiJourneesAbsence", &P::DemiJourneesAbsence),
                Champ(u"DateNaissance", &P::DateNaissance),
                Champ(u"LieuNaissance", &P::LieuNaissance),
                Champ(u"Diplome", &P::Diplome),
                Champ(u"NumeroEtablissementVS", &P::NumeroEtablissementVS),
                Champ(u"Commentaire", &P::Commentaire),
                Champ(u"NumeroInsee", &P::NumeroInsee),
                Champ(u"DateEntreeEchelon", &P::DateEntreeEchelon),
                Champ(u"NoteInspection", &P::NoteInspection),
                Champ(u"NumeroInspecteur", &P::NumeroInspecteur),
                Champ(u"NumeroMatierePref", &P::NumeroMatierePref),
                Champ(u"NumeroAutorisation", &P::NumeroAutorisation),
                Champ(u"NumeroContraintes", &P::NumeroContraintes),
                Champ(u"NumeroCoordonnees", &P::NumeroCoordonnees),
                Champ(u"NumeroAuthentifiant", &P::NumeroAuthentifiant),
                Champ(u"NumeroAuthentifiantENT", &P::NumeroAuthentifiantENT),
                Champ(u"NumeroAuthentifiantBrisquet", &P::NumeroAuthentifiantBrisquet),
                Champ(u"NumeroAuthentifiantCAS", &P::NumeroAuthentifiantCAS),
                Champ(u"NomJeuneFille", &P::NomJeuneFille),
                Champ(u"NumeroGrade", &P::NumeroGrade),
                Champ(u"EchelonGrade", &P::EchelonGrade),
                Champ(u"NumeroModaliteAffectation", &P::NumeroModaliteAffectation),
                Champ(u"NumeroModaliteService", &P::NumeroModaliteService),
                Champ(u"NumeroFonctionProf", &P::NumeroFonctionProf),
                Champ(u"NumeroNatureSupport", &P::NumeroNatureSupport),
                Champ(u"NumeroDisciplineRecrut", &P::NumeroDisciplineRecrut),
                Champ(u"Support", &P::Support),
                Champ(u"DateGrade", &P::DateGrade),
                Champ(u"DateAffectation", &P::DateAffectation),
                Champ(u"DateInspection", &P::DateInspection),
                Champ(u"NumeroGeneration", &P::NumeroGeneration),
                Champ(u"NUMEN", &P::NUMEN),
                Champ(u"ParametresInternet", &P::ParametresInternet),
                Champ(u"ConsultationCDTAutorisee", &P::ConsultationCDTAutorisee),
                Champ(u"CodeProfesseur", &P::CodeProfesseur),
                Champ(u"DateDerniereTentativeAuthentification", &P::DateDerniereTentativeAuthentification),
                Champ(u"TentativeConnexionCompteAvecEchec", &P::TentativeConnexionCompteAvecEchec),
                Champ(u"DestinataireInfosGenerales", &P::DestinataireInfosGenerales),
                Champ(u"DestinataireInfosParent", &P::DestinataireInfosParent)};
    return r;
  }();
  return d;
}

void TXiProfesseur_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  const struct {
    const char16_t* champ;
    objectdb::TXiClientServeur_* cible;
    bool nulAutorise;
  } references[] = {
      {u"NumeroAuthentifiant", FTableAuthentifiant, false},
      {u"NumeroAuthentifiantCAS", FTableAuthentifiant, true},
      {u"NumeroAuthentifiantENT", FTableAuthentifiant, false},
      {u"NumeroAuthentifiantBrisquet", FTableAuthentifiant, false},
      {u"NumeroAutorisation", FTableAutorisationProfesseur, false},
      {u"NumeroCivilite", FTableCivilite, true},
      {u"NumeroContraintes", FTableContraintesProfesseur, false},
      {u"NumeroCoordonnees", FTableCoordonnees, true},
      {u"NumeroDiscipline", FTableDiscipline, true},
      {u"NumeroDisciplineRecrut", FTableDiscipline, true},
      {u"NumeroEtablissementVS", FTableEtablissement, true},
      {u"NumeroFonctionProf", FTableFonctionProf, true},
      {u"NumeroGrade", FTableGrade, true},
      {u"NumeroInspecteur", FTableInspecteurPedagogique, true},
      {u"NumeroMatierePref", FTableMatiere, false},
      {u"NumeroModaliteAffectation", FTableModaliteAffectation, true},
      {u"NumeroModaliteService", FTableModaliteService, true},
      {u"NumeroNatureSupport", FTableNatureSupport, true},
      {u"NumeroStatut", FTableStatut, false},
  };
  for (const auto& r : references) DeclarerReference(r.champ, r.cible, r.nulAutorise);
}

void TXiProfesseur::InitialiserArticle(TypeProfesseur& AProfesseur) {
  ViderArticle(AProfesseur);
  AProfesseur.NombreDoccurences = 1;
  if (FParametresRessources) AProfesseur.QuotiteService = FParametresRessources->QuotiteProfesseurParDefaut();
  AProfesseur.MaxHeuresServices = TypeDuree::DepuisFraction(1, 24);
  AProfesseur.NumeroStatut = FTableStatut ? FTableStatut->NumeroStatutDefinitif() : 0;
  AProfesseur.NumeroMatierePref = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  AProfesseur.NumeroAutorisation = FTableAutorisationProfesseur ? FTableAutorisationProfesseur->NumeroProfil1() : 0;
  AProfesseur.Support = TypeSupport::Principal;
  AProfesseur.DestinataireInfosGenerales = true;
}

Integer TXiProfesseur::NombreDeProfesseursNonArticlesInitiaux() const {
  Integer n = static_cast<Integer>(NombreArticles());
  for (Cardinal initial : {NumeroArticleVide(), FNumeroProfesseurNonDesigne})
    if (initial != 0) --n;
  return n;
}

TypeAutorisationProfesseur TXiProfesseur::GetAutorisations(Cardinal ANumero) {
  TypeAutorisationProfesseur r;
  const TypeProfesseur* p = ANumero ? Lire(ANumero) : nullptr;
  if (p && FTableAutorisationProfesseur && FTableAutorisationProfesseur->TryGet(p->NumeroAutorisation, r)) return r;
  return {};
}

TypeCoordonnees TXiProfesseur::GetCoordonnees(const TypeProfesseur& AProfesseur) {
  if (!FTableCoordonnees) return {};
  return FTableCoordonnees->GetCoordonnees(AProfesseur.NumeroCoordonnees);
}

TypeCoordonnees TXiProfesseur::GetCoordonnees(Cardinal ANumero) {
  if (const TypeProfesseur* p = Lire(ANumero)) return GetCoordonnees(*p);
  return FTableCoordonnees ? FTableCoordonnees->GetCoordonnees(0) : TypeCoordonnees{};
}

Cardinal TXiProfesseur::TrouverNumeroDeNomEtPrenom(const String& ANom, const String& APrenom, bool AAuxAccentsPre) {
  return NumeroArticleDeNoms(*FIndexParNomEtPrenom, TypeProfesseur{}, 2, AAuxAccentsPre,
                             {NomCherche(&TypeProfesseur::Nom, ANom), NomCherche(&TypeProfesseur::Prenom, APrenom)});
}

Cardinal TXiProfesseur::NumeroVilleDeProfesseurNumero(Cardinal ANumeroProfesseur) const {
  const TypeProfesseur* p = Lire(ANumeroProfesseur);
  return p && FTableCoordonnees ? FTableCoordonnees->NumeroVille(p->NumeroCoordonnees) : 0;
}

Cardinal TXiProfesseur::NumeroAutorisationDeProfesseurNumero(Cardinal ANumeroProfesseur) const {
  if (const TypeProfesseur* p = Lire(ANumeroProfesseur)) return p->NumeroAutorisation;
  return FTableAutorisationProfesseur ? FTableAutorisationProfesseur->NumeroProfil1() : 0;
}

}  // namespace model::shared
