#pragma once
// Meta-subjects: the national families of subjects followed across the
// years, thirty of them built in (a non-zero origin), each tied to a
// competence pillar. Only a user's meta-subject may be changed or deleted.
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace model::shared {

enum class TypeOrigineCreationMetaMatiere : Byte {
  OCMM_Utilisateur, OCMM_Pre_Francais, OCMM_Pre_Mathematiques, OCMM_Pre_LV1, OCMM_Pre_SVT, OCMM_Pre_PhysiqueChimie, OCMM_Pre_EPS, OCMM_Pre_ArtsPlastiques, OCMM_Pre_EducationMusicale, OCMM_Pre_Technologie, OCMM_Pre_LV2, OCMM_Pre_Latin, OCMM_Pre_Grec, OCMM_Pre_LangueRegionale, OCMM_Pre_HistoireGeographie, OCMM_Pre_EducationCivique, OCMM_Pre_SciencesPhysiques, OCMM_Pre_VieSocialeEtPprofessionnelle, OCMM_Pre_EducationArtistique, OCMM_Pre_HistGeoEdCivique, OCMM_Pre_EconomieFamillialeEtSociale, OCMM_Pre_EducationSocioCulturelle, OCMM_Pre_SciencesBiologiques, OCMM_Pre_SectTechnAgricTert, OCMM_Pre_DecouvProfession6H, OCMM_Pre_DecouvProfession3H, OCMM_Pre_VieScolaire, OCMM_Pre_B2I, OCMM_Pre_NiveauA2EnLangueEtrangere, OCMM_Pre_NiveauA2EnLangueRegionale, OCMM_Pre_HistoireDesArts
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationMetaMatiere, OCMM_Utilisateur, OCMM_Pre_Francais, OCMM_Pre_Mathematiques, OCMM_Pre_LV1, OCMM_Pre_SVT, OCMM_Pre_PhysiqueChimie, OCMM_Pre_EPS, OCMM_Pre_ArtsPlastiques, OCMM_Pre_EducationMusicale, OCMM_Pre_Technologie, OCMM_Pre_LV2, OCMM_Pre_Latin, OCMM_Pre_Grec, OCMM_Pre_LangueRegionale, OCMM_Pre_HistoireGeographie, OCMM_Pre_EducationCivique, OCMM_Pre_SciencesPhysiques, OCMM_Pre_VieSocialeEtPprofessionnelle, OCMM_Pre_EducationArtistique, OCMM_Pre_HistGeoEdCivique, OCMM_Pre_EconomieFamillialeEtSociale, OCMM_Pre_EducationSocioCulturelle, OCMM_Pre_SciencesBiologiques, OCMM_Pre_SectTechnAgricTert, OCMM_Pre_DecouvProfession6H, OCMM_Pre_DecouvProfession3H, OCMM_Pre_VieScolaire, OCMM_Pre_B2I, OCMM_Pre_NiveauA2EnLangueEtrangere, OCMM_Pre_NiveauA2EnLangueRegionale, OCMM_Pre_HistoireDesArts)

struct TypeMetaMatiere {
  Cardinal Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation = TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
  TypeChaineCourte30 Libelle;
  TypeChaineCourte50 LibelleLong;
  TColor CouleurMeta = 0;
  Cardinal Ordre = 0;
  bool EstAffichee = false;
  Cardinal NumeroPilierDeCompetence = 0;
};
QUORVEL_DECRIRE_RECORD(TypeMetaMatiere, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta, Ordre, EstAffichee,
                       NumeroPilierDeCompetence)

class TXiMetaMatiere_Base : public TXiConvention<TypeMetaMatiere> {
 public:
  explicit TXiMetaMatiere_Base(TXiPilierDeCompetence* ATablePilierDeCompetence)
      : FTablePilierDeCompetence(ATablePilierDeCompetence) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroPilierDeCompetence", FTablePilierDeCompetence, true);
  }
  TCardinalDynArray NumerosArticlesDePilierDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeMetaMatiere::NumeroPilierDeCompetence, ANumero);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }
  TIndex IndexParOrdreEtLibelle() const { return FIndexParOrdreEtLibelle; }

 protected:
  TXiPilierDeCompetence* FTablePilierDeCompetence;  // not owned
  TIndex FIndexParLibelle = CreerIndexSuivant(NonUnique, {u"Libelle"});                   // 2
  TIndex FIndexParOrdreEtLibelle = CreerIndexSuivant(NonUnique, {u"Ordre", u"Libelle"});  // 3
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
 public:
  using TXiMetaMatiere_Base::TXiMetaMatiere_Base;

  // Ordre $FFFFFFFF, shown, user origin, CouleurMeta $FFFF, the rest empty.
  void InitialiserArticle(TypeMetaMatiere& AMetaMatiere) override {
    ViderArticle(AMetaMatiere);
    AMetaMatiere.Ordre = 0xFFFFFFFFu;
    AMetaMatiere.EstAffichee = true;
    AMetaMatiere.CouleurMeta = 0xFFFF;
  }
  bool EstModifiable(Cardinal ANumero) override { return !EstPredefinie(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstPredefinie(ANumero); }

  Cardinal TrouverNumeroDeLibelle(const String& ALibelle, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParLibelle, TypeMetaMatiere{}, 1, AAuxAccentsPre,
                               {NomCherche(&TypeMetaMatiere::Libelle, ALibelle)});
  }
  TypeOrigineCreationMetaMatiere OrigineCreation(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeMetaMatiere::OrigineCreation);
  }
  // LV1 or LV2 (the built-in modern languages).
  bool EstLVE(Cardinal ANumero) const {
    const auto o = OrigineCreation(ANumero);
    return o == TypeOrigineCreationMetaMatiere::OCMM_Pre_LV1 || o == TypeOrigineCreationMetaMatiere::OCMM_Pre_LV2;
  }
  bool EstHistoireDesArts(Cardinal ANumero) const {
    return OrigineCreation(ANumero) == TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts;
  }
  Cardinal NumeroPilierAssocie(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeMetaMatiere::NumeroPilierDeCompetence); }

 private:
  bool EstPredefinie(Cardinal ANumero) const {
    return OrigineCreation(ANumero) != TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeMetaMatiere);
