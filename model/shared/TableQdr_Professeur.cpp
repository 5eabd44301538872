#include "model/shared/TableQdr_Professeur.h"

namespace model::shared {

const core::TDescriptionType& QuorvelDescriptionDe(TypeProfesseur*) {
  using P = TypeProfesseur;
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = core::description::Record("TypeProfesseur", sizeof(P));
    r.Champs = {ChampDecrit(u"Ident", &P::Ident),
                ChampDecrit(u"Nom", &P::Nom),
                ChampDecrit(u"Prenom", &P::Prenom),
                ChampDecrit(u"AbreviationNom", &P::AbreviationNom),
                ChampDecrit(u"Infos", &P::Infos),
                ChampDecrit(u"NombreDoccurences", &P::NombreDoccurences),
                ChampDecrit(u"NumeroCivilite", &P::NumeroCivilite),
                ChampDecrit(u"NumeroDiscipline", &P::NumeroDiscipline),
                ChampDecrit(u"NumeroIndividu", &P::NumeroIndividu),
                ChampDecrit(u"NumeroStatut", &P::NumeroStatut),
                ChampDecrit(u"QuotiteAnnuelle", &P::QuotiteAnnuelle),
                ChampDecrit(u"QuotiteService", &P::QuotiteService),
                ChampDecrit(u"QuotiteServiceRendu", &P::QuotiteServiceRendu),
                ChampDecrit(u"MaxHeuresServices", &P::MaxHeuresServices),
                ChampDecrit(u"OccupationPonderee", &P::OccupationPonderee),
                ChampDecrit(u"AHE", &P::AHE),
                ChampDecrit(u"Decharge", &P::Decharge),
                ChampDecrit(u"DureeRestante", &P::DureeRestante),
                ChampDecrit(u"EstExtrait", &P::EstExtrait),
                ChampDecrit(u"RemplacantPotentiel", &P::RemplacantPotentiel),
                ChampDecrit(u"NombreHeuresP1", &P::NombreHeuresP1),
                ChampDecrit(u"DemiJourneesAbsence", &P::DemiJourneesAbsence),
                ChampDecrit(u"DateNaissance", &P::DateNaissance),
                ChampDecrit(u"LieuNaissance", &P::LieuNaissance),
                ChampDecrit(u"Diplome", &P::Diplome),
                ChampDecrit(u"NumeroEtablissementVS", &P::NumeroEtablissementVS),
                ChampDecrit(u"Commentaire", &P::Commentaire),
                ChampDecrit(u"NumeroInsee", &P::NumeroInsee),
                ChampDecrit(u"DateEntreeEchelon", &P::DateEntreeEchelon),
                ChampDecrit(u"NoteInspection", &P::NoteInspection),
                ChampDecrit(u"NumeroInspecteur", &P::NumeroInspecteur),
                ChampDecrit(u"NumeroMatierePref", &P::NumeroMatierePref),
                ChampDecrit(u"NumeroAutorisation", &P::NumeroAutorisation),
                ChampDecrit(u"NumeroContraintes", &P::NumeroContraintes),
                ChampDecrit(u"NumeroCoordonnees", &P::NumeroCoordonnees),
                ChampDecrit(u"NumeroAuthentifiant", &P::NumeroAuthentifiant),
                ChampDecrit(u"NumeroAuthentifiantENT", &P::NumeroAuthentifiantENT),
                ChampDecrit(u"NumeroAuthentifiantBrisquet", &P::NumeroAuthentifiantBrisquet),
                ChampDecrit(u"NumeroAuthentifiantCAS", &P::NumeroAuthentifiantCAS),
                ChampDecrit(u"NomJeuneFille", &P::NomJeuneFille),
                ChampDecrit(u"NumeroGrade", &P::NumeroGrade),
                ChampDecrit(u"EchelonGrade", &P::EchelonGrade),
                ChampDecrit(u"NumeroModaliteAffectation", &P::NumeroModaliteAffectation),
                ChampDecrit(u"NumeroModaliteService", &P::NumeroModaliteService),
                ChampDecrit(u"NumeroFonctionProf", &P::NumeroFonctionProf),
                ChampDecrit(u"NumeroNatureSupport", &P::NumeroNatureSupport),
                ChampDecrit(u"NumeroDisciplineRecrut", &P::NumeroDisciplineRecrut),
                ChampDecrit(u"Support", &P::Support),
                ChampDecrit(u"DateGrade", &P::DateGrade),
                ChampDecrit(u"DateAffectation", &P::DateAffectation),
                ChampDecrit(u"DateInspection", &P::DateInspection),
                ChampDecrit(u"NumeroGeneration", &P::NumeroGeneration),
                ChampDecrit(u"NUMEN", &P::NUMEN),
                ChampDecrit(u"ParametresInternet", &P::ParametresInternet),
                ChampDecrit(u"ConsultationCDTAutorisee", &P::ConsultationCDTAutorisee),
                ChampDecrit(u"CodeProfesseur", &P::CodeProfesseur),
                ChampDecrit(u"DateDerniereTentativeAuthentification", &P::DateDerniereTentativeAuthentification),
                ChampDecrit(u"TentativeConnexionCompteAvecEchec", &P::TentativeConnexionCompteAvecEchec),
                ChampDecrit(u"DestinataireInfosGenerales", &P::DestinataireInfosGenerales),
                ChampDecrit(u"DestinataireInfosParent", &P::DestinataireInfosParent)};
    return r;
  }();
  return d;
}

void TXiProfesseur_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({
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
  });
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

QUORVEL_TABLE_SEULE_INSTANCIEE(model::shared::TypeProfesseur);
