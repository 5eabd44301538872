#include "services/product/ImplServiceVlq_SequenceAbsence.h"

#include "core/ExceptionsRTL.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {

sl::TXiSequenceAbsence& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSequenceAbsence(); }

// Two decimal digits at APosition, below ALimite.
int DeuxChiffres(core::StringView ATexte, size_t APosition, int ALimite) {
  const char16_t a = ATexte[APosition], b = ATexte[APosition + 1];
  if (a < u'0' || a > u'9' || b < u'0' || b > u'9') throw core::EConvertError("heure invalide");
  const int v = (a - u'0') * 10 + (b - u'0');
  if (v >= ALimite) throw core::EConvertError("heure invalide");
  return v;
}

}  // namespace

core::TDateTime LireHeureStricte(core::StringView ATexte) {
  if (ATexte.size() != 8 || ATexte[2] != u':' || ATexte[5] != u':') throw core::EConvertError("heure invalide");
  const int h = DeuxChiffres(ATexte, 0, 24), m = DeuxChiffres(ATexte, 3, 60), s = DeuxChiffres(ATexte, 6, 60);
  return (h * 3600 + m * 60 + s) / 86400.0;
}

core::TDateTime HeureDeChaineSequence(const core::String& AChaine) {
  if (AChaine.size() < 3) throw core::EConvertError("heure invalide");
  core::String texte = AChaine;
  texte[2] = u':';
  return LireHeureStricte(texte + u":00");
}

TServiceSequenceAbsence::TResultat TServiceSequenceAbsence::CreerSurModele(
    const mc::TypeSequenceAbsence& ASequenceAbsence, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeSequenceAbsence>(ASequenceAbsence));
  return {};
}

TServiceSequenceAbsence::TResultat TServiceSequenceAbsence::Creer(const core::String& ACodeSeq,
                                                                  const core::String& AChaineHeureD,
                                                                  const core::String& AChaineHeureF,
                                                                  mc::TypeGenreSequence AGenre, Cardinal& ANumeroCree) {
  core::TDateTime debut = 0, fin = 0;
  try {
    debut = HeureDeChaineSequence(AChaineHeureD);
    fin = HeureDeChaineSequence(AChaineHeureF);
  } catch (const core::EConvertError&) {
    debut = fin = 0;
  }
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeSequenceAbsence& s) {
    s.CodeSequence = ACodeSeq;
    s.ChaineHeureDebut = AChaineHeureD;
    s.ChaineHeureFin = AChaineHeureF;
    s.GenreSequence = shared::Enumere<sl::TypeGenreSequence>(AGenre);
    s.HeureDebutSequence = debut;
    s.HeureFinSequence = fin;
  });
  return {};
}

TServiceSequenceAbsence::TResultat TServiceSequenceAbsence::Supprimer(Cardinal ANumeroSequenceAbsence) {
  DetruireVerifie(Table(FBaseXiVlq), ANumeroSequenceAbsence);
  return {};
}

TServiceSequenceAbsence::TResultat TServiceSequenceAbsence::SupprimerTableau(
    const core::TCardinalDynArray& ATableauSequencesAbsence, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauSequencesAbsence, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TServiceSequenceAbsence::TResultat TServiceSequenceAbsence::SupprimerToutes(TOption AOption) {
  return shared::SupprimerToutes(Table(FBaseXiVlq), AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
