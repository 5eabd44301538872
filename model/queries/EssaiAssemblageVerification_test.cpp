// The assembly tests' walks over a built base, apart from the expected
// objects (EssaiAssemblage_test.cpp): those of the shared base and the
// common ones here, the product base's in EssaiAssemblageVlq_test.cpp, so
// that no unit grows past a gigabyte to compile.
#include "model/queries/EssaiAssemblage_test.h"

namespace model::queries::essai {

void VerifierQdrParametresEtTables(const TBaseXiQdr& B, TVerificateurListes& V) {
  {
    V.Parametres(B.ParametresGrille());
    V.Parametres(B.ParametresAnnee());
    V.Parametres(B.ParametresPrevisionnel());
    V.Parametres(B.ParametresContact());
    V.Parametres(B.ParametresRessources());
    V.Table(B.XiFichierExterne());
    V.Table(B.XiAHE());
    V.Table(B.XiAlternance());
    V.Table(B.XiCalendrier());
    V.Table(B.XiPeriodeCalendrier());
    V.Table(B.XiRelationAlternancePeriodeCalendrierCalendrier());
    V.Table(B.XiAlternanceGEP());
    V.Table(B.XiConstanteGEP());
    V.Table(B.XiDisciplineGEP());
    V.Table(B.XiFonctionProf());
    V.Table(B.XiActeMedical());
    V.Table(B.XiAvisOrientation());
    V.Table(B.XiControleDemiPension());
    V.Table(B.XiEtiquetteCours());
    V.Table(B.XiDomaineProfessionnel());
    V.Table(B.XiInternetAliment());
    V.Table(B.XiInternetEnumere());
    V.Table(B.XiInternetRepas());
    V.Table(B.XiInternetRelationRepasAliment());
    V.Table(B.XiInternetEvenement());
    V.Table(B.XiInternetListeReponse());
    V.Table(B.XiOption());
    V.Table(B.XiOrientation());
    V.Table(B.XiLV1());
    V.Table(B.XiPalier());
    V.Table(B.XiPilierDeCompetence());
    V.Table(B.XiSequence());
    V.Table(B.XiSequenceGrille());
    V.Table(B.XiStatsPageInternet());
    V.Table(B.XiSujetDeStage());
    V.Table(B.XiSurMatiere());
    V.Table(B.XiPays());
    V.Table(B.XiDepartement());
    V.Table(B.XiVille());
    V.Table(B.XiDossierMedical());
    V.Table(B.XiElementPilierDeCompetence());
    V.Table(B.XiMEFStat4GEP());
    V.Table(B.XiMEFGEP());
    V.Table(B.XiSalleGEP());
    V.Table(B.XiModaliteGEP());
    V.Table(B.XiInfoMedicale());
    V.Table(B.XiRelationDossierInfoMedical());
    V.Table(B.XiActeurDossier());
    V.Table(B.XiLieuDossier());
    V.Table(B.XiObjetDossier());
    V.Table(B.XiCivilite());
    V.Table(B.XiCoordonnees());
    V.Table(B.XiProfession());
    V.Table(B.XiSite());
    V.Table(B.XiTrajetSite());
    V.Table(B.XiAuthentifiant());
    V.Table(B.XiSalle());
    V.Table(B.XiRelationSalles());
    V.Table(B.XiSituation());
    V.Table(B.XiRegimeSortie());
    V.Table(B.XiMotifDeSortie());
    V.Table(B.XiRegimeEleve());
    V.Table(B.XiRelationProfessionSituation());
    V.Table(B.XiContraintesClasse());
    V.Table(B.XiContrat());
    V.Table(B.XiExamenScolaire());
    V.Table(B.XiProvenance());
    V.Table(B.XiZone());
    V.Table(B.XiStatutEleve());
    V.Table(B.XiGenreEtablissement());
    V.Table(B.XiEtablissement());
    V.Table(B.XiEtablissementBase());
    V.Table(B.XiDiscipline());
    V.Table(B.XiFonctionEntreprise());
    V.Table(B.XiFonctionPersonnel());
    V.Table(B.XiStructureClassePrev());
    V.Table(B.XiNiveau());
    V.Table(B.XiResponsable());
    V.Table(B.XiResponsableGEP());
    V.Table(B.XiClassePrev());
    V.Table(B.XiContraintesProfesseur());
    V.Table(B.XiLettreType());
    V.Table(B.XiLettreEnvoyee());
    V.Table(B.XiSMSType());
    V.Table(B.XiSMSEnvoye());
    V.Table(B.XiGroupeGEP());
    V.Table(B.XiProfesseurGEP());
    V.Table(B.XiProfesseurHistorique());
    V.Table(B.XiClasseHistorique());
    V.Table(B.XiInspecteurPedagogique());
    V.Table(B.XiCompetence());
    V.Table(B.XiEleveHistorique());
    V.Table(B.XiRelationPalierPilierDeCompetence());
    V.Table(B.XiSousItem());
    V.Table(B.XiMatiereGEP());
    V.Table(B.XiDivisionGEP());
    V.Table(B.XiGrade());
    V.Table(B.XiStatut());
    V.Table(B.XiModaliteAffectation());
    V.Table(B.XiMetaMatiere());
    V.Table(B.XiAutorisationProfesseur());
    V.Table(B.XiModaliteService());
    V.Table(B.XiNatureSupport());
    V.Table(B.XiMatiere());
    V.Table(B.XiRelationMatiereMatiereGEP());
    V.Table(B.XiLienParente());
    V.Table(B.XiAutorisationPersonnel());
    V.Table(B.XiPersonnel());
    V.Table(B.XiProfesseur());
    V.Table(B.XiPonderation());
    V.Table(B.XiMEF());
  }
}

void VerifierQdrRequetes(const TBaseXiQdr& B, TVerificateurListes& V) {
  {
    V.Requete(B.RequetesCoordonnees());
    V.Requete(B.RequetesEtablissement());
    V.Requete(B.RequetesAuthentifiant());
    V.Requete(B.RequetesPersonne());
    V.Requete(B.RequetesSconet());
    V.Requete(B.RequetesEtablissementBase());
    V.Requete(B.RequetessousItem());
    V.Requete(B.RequetesMessage());
  }
}

void VerifierQdrRequetesVisu(const TBaseXiQdr& B, TVerificateurListes& V) {
  {
    V.Requete(B.RequetesVisuAuthentifiants());
    V.Requete(B.RequetesVisuEtablissement());
    V.Requete(B.RequetesVisuEtablissementBase());
    V.Requete(B.RequetesVisuCivilite());
    V.Requete(B.RequetesVisuInspecteurPedagogique());
    V.Requete(B.RequetesVisuDepartement());
    V.Requete(B.RequetesVisuProfession());
    V.Requete(B.RequetesVisuSituation());
    V.Requete(B.RequetesVisuLienParente());
    V.Requete(B.RequetesVisuPays());
    V.Requete(B.RequetesVisuVille());
    V.Requete(B.RequetesVisuCoordonnees());
    V.Requete(B.RequetesVisuResponsable());
    V.Requete(B.RequetesVisuPersonnel());
    V.Requete(B.RequetesVisuProfils());
    V.Requete(B.RequetesVisuProfesseur());
    V.Requete(B.RequetesVisuDomaineProfessionnel());
  }
}

void VerifierProprietesQdr(const TBaseXiQdr& B, TVerificateurListes& V) {
  VerifierQdrParametresEtTables(B, V);
  VerifierQdrRequetes(B, V);
  VerifierQdrRequetesVisu(B, V);
}

std::vector<core::String> ClassesDesListes(const objectdb::TBaseXi& ABase) {
  std::vector<core::String> r;
  for (core::Integer i = 0; i < ABase.NombreParametresBase(); ++i)
    r.push_back(ABase.GetParametresBaseParIndice(i)->NomClasse());
  for (core::Integer i = 0; i < ABase.NombreTables(); ++i) r.push_back(ABase.GetTableParIndice(i)->ClassName());
  for (core::Integer i = 0; i < ABase.NombreRequetes(); ++i) r.push_back(ABase.GetRequeteParIndice(i)->ClassName());
  return r;
}

std::vector<core::String> ClassesAttendues(const std::vector<TObjetAttendu>& AObjets) {
  std::vector<core::String> sets, tables, requetes;
  for (const TObjetAttendu& o : AObjets) {
    const core::String c = o.Classe;
    (c.starts_with(u"TParametres") ? sets : c.starts_with(u"TXi") ? tables : requetes).push_back(c);
  }
  sets.insert(sets.end(), tables.begin(), tables.end());
  sets.insert(sets.end(), requetes.begin(), requetes.end());
  return sets;
}

void VerifierCablage(const std::vector<TObjetAttendu>& AAttendus, const std::vector<TCreation>& ACreations) {
  ASSERT_EQ(ACreations.size(), AAttendus.size());
  std::map<core::String, const void*> crees;
  for (size_t i = 0; i < AAttendus.size(); ++i) {
    const TObjetAttendu& a = AAttendus[i];
    const TCreation& c = ACreations[i];
    ASSERT_EQ(c.Arguments.size(), a.Arguments.size()) << platform::Utf16VersUtf8(a.Classe);
    for (size_t k = 0; k < a.Arguments.size(); ++k) {
      const core::String nom = a.Arguments[k];
      if (nom.empty()) continue;
      const auto it = crees.find(nom);
      ASSERT_NE(it, crees.end()) << platform::Utf16VersUtf8(a.Classe) << " receives " << platform::Utf16VersUtf8(nom)
                                 << " before it exists";
      EXPECT_EQ(c.Arguments[k], it->second) << platform::Utf16VersUtf8(a.Classe) << " argument " << k;
    }
    crees[a.Nom] = c.Objet;
  }
}

TEnregistreurAssemblage::TEnregistreurAssemblage() {
  TContexteAssemblage::Observateur() = [this](const void* AObjet, const std::vector<const void*>& AArguments) {
    Creations.push_back({AObjet, AArguments});
  };
}

TEnregistreurAssemblage::~TEnregistreurAssemblage() { TContexteAssemblage::Observateur() = nullptr; }

}  // namespace model::queries::essai
