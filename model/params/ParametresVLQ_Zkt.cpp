#include "model/params/ParametresVLQ_Zkt.h"

#include "core/InterfacesApplication.h"
#include "model/params/ModificationParametres.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;

TypeTablePeriode TablePeriodeParDefaut() {
  TypeTablePeriode t{};
  for (int w = 1; w <= kNombreSemainesTablePeriode; ++w) t[static_cast<size_t>(w - 1)] = w % 2 == 1;
  return t;
}

String TParametresZkt::RepertoireDeLaBase() {
  if (!Persistance()) return {};
  String nom = Persistance()->GetNomFichier();
  for (char16_t& c : nom)
    if (c == u'/') c = u'\\';
  const size_t fin = nom.rfind(u'\\');
  if (fin == String::npos) return {};
  return nom.substr(0, fin + 1);
}

void TParametresZkt::Initialiser() {
  InitialiserParametresLectureAutoZkt(FParametresLectureAutoZkT, RepertoireDeLaBase());
  FTablePeriodeNotation = TablePeriodeParDefaut();
  SetTablePeriodeNotation(FTablePeriodeNotation);
}

void TParametresZkt::SetTablePeriodeNotation(const TypeTablePeriode& AValeur) {
  ModifierParties(*this, FTablePeriodeNotation, AValeur, cTablePeriodeNotation, [&](TEntreesModifiees& e) {
    for (int w = 1; w <= kNombreSemainesTablePeriode; ++w)
      e.Partie(NomNumerote(u"TP", w), FTablePeriodeNotation[static_cast<size_t>(w - 1)],
               AValeur[static_cast<size_t>(w - 1)]);
  });
}

namespace {

// The parts of the record in field order; the generation dates all under
// one name.
template <class F>
void PartiesLectureAuto(const TypeParametresLectureAutoZkT& A, const TypeParametresLectureAutoZkT& B, F f) {
  auto ordinal = [](auto v) { return static_cast<Cardinal>(v); };
  const Cardinal fa = ordinal(A.FrequenceDActivation), fb = ordinal(B.FrequenceDActivation);
  f(u"FQA", fa, fb);
  f(u"HIM", A.HeureImport, B.HeureImport);
  f(u"INT", A.IntervalleDImport, B.IntervalleDImport);
  f(u"REP", A.RepertoireDeLecture, B.RepertoireDeLecture);
  for (size_t i = 0; i < A.DateGenerationZkT.size(); ++i) f(u"DAT", A.DateGenerationZkT[i], B.DateGenerationZkT[i]);
  const Cardinal ma = TMethodesEnsembleMessagesDAlerteImportAutoZkt::EnsembleEnCardinal(A.MessagesDAlerte);
  const Cardinal mb = TMethodesEnsembleMessagesDAlerteImportAutoZkt::EnsembleEnCardinal(B.MessagesDAlerte);
  f(u"ALT", ma, mb);
  f(u"DPI", A.DateTimeProchainImportAutoZkT, B.DateTimeProchainImportAutoZkT);
  const Cardinal ia = ordinal(A.ImportAutomatiqueDe), ib = ordinal(B.ImportAutomatiqueDe);
  f(u"IMP", ia, ib);
}

}  // namespace

void TParametresZkt::SetParametresLectureAutoZkT(const TypeParametresLectureAutoZkT& AValeur) {
  ModifierParties(*this, FParametresLectureAutoZkT, AValeur, cParametresLectureAutoZkT, [&](TEntreesModifiees& e) {
    PartiesLectureAuto(FParametresLectureAutoZkT, AValeur, [&](const String& nom, const auto& a, const auto& n) { e.Partie(nom, a, n); });
  });
}

void TParametresZkt::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                 core::TDictionnaireParametres& AParametres) {
  const core::TDictionnaireParametres& p = AParametres;
  if (AIdentifiantMethode == cTablePeriodeNotation) {
    TypeTablePeriode t = FTablePeriodeNotation;
    for (int w = 1; w <= kNombreSemainesTablePeriode; ++w)
      LirePartie(p, NomNumerote(u"TP", w), t[static_cast<size_t>(w - 1)]);
    return SetTablePeriodeNotation(t);
  }
  if (AIdentifiantMethode != cParametresLectureAutoZkT) return;
  TypeParametresLectureAutoZkT v = FParametresLectureAutoZkT;
  Cardinal frequence = static_cast<Cardinal>(v.FrequenceDActivation);
  Cardinal import = static_cast<Cardinal>(v.ImportAutomatiqueDe);
  LirePartie(p, u"FQA", frequence);
  LirePartie(p, u"HIM", v.HeureImport);
  LirePartie(p, u"INT", v.IntervalleDImport);
  LirePartie(p, u"REP", v.RepertoireDeLecture);
  Cardinal alertes = 0;
  if (p.TryGetCardinal(u"ALT", alertes))
    v.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoZkt::CardinalEnEnsemble(alertes);
  LirePartie(p, u"DPI", v.DateTimeProchainImportAutoZkT);
  LirePartie(p, u"IMP", import);
  core::TDateTime date = 0;
  if (p.TryGetDateTime(u"DAT", date))
    core::AjouterEvenementJournaux(u"Base", core::kPrioriteAvertissement, 0,
                                   u"ZKT : une date de génération reçue ne dit pas laquelle des sept elle remplace ; "
                                   u"aucune date n'est changée",
                                   u"Paramètres d'import");
  // An ordinal past its kind keeps the stored value.
  if (frequence <= static_cast<Cardinal>(kDerniereFrequenceDActivation))
    v.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(frequence);
  if (import <= static_cast<Cardinal>(kDernierImportAutomatique))
    v.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(import);
  SetParametresLectureAutoZkT(v);
}

}  // namespace model::params
