#include "services/product/ImplServiceVlq_ParametresZkt.h"

#include "model/params/ParametresVLQ_Zkt.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;

namespace {

mp::TParametresZkt& Zkt(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresZkt(); }

template <class F>
void ModifierLecture(objectdb::TBaseXi* ABase, F&& AChanger) {
  mp::TParametresZkt& z = Zkt(ABase);
  mp::TypeParametresLectureAutoZkT p = z.ParametresLectureAutoZkT();
  AChanger(p);
  z.SetParametresLectureAutoZkT(p);
}

template <class E>
E OrdinalVerifie(Cardinal AOrdinal, int ADernier, const char16_t* AQuoi) {
  if (AOrdinal > static_cast<Cardinal>(ADernier)) throw core::EResultat(core::String(AQuoi) + u" inconnu(e)");
  return static_cast<E>(AOrdinal);
}

}  // namespace

void TServiceParametresZkt::ModifierTablePeriode(Cardinal AIndiceSemaine, bool AEstSemaineA) {
  if (AIndiceSemaine < 1 || AIndiceSemaine > static_cast<Cardinal>(mp::kNombreSemainesTablePeriode))
    throw core::EResultat(u"Semaine hors de 1 à 52");
  mp::TParametresZkt& z = Zkt(FBaseXiVlq);
  mp::TypeTablePeriode t = z.TablePeriodeNotation();
  t[AIndiceSemaine - 1] = AEstSemaineA;
  z.SetTablePeriodeNotation(t);
}

void TServiceParametresZkt::ModifierFrequenceDActivation(mc::TypeFrequenceDActivation AFrequenceDActivation) {
  const auto f = OrdinalVerifie<mp::TypeFrequenceDActivation>(static_cast<Cardinal>(AFrequenceDActivation),
                                                               mp::kDerniereFrequenceDActivation, u"Fréquence");
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) { p.FrequenceDActivation = f; });
}
void TServiceParametresZkt::ModifierHeureImport(core::TDateTime AHeureImport) {
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) { p.HeureImport = AHeureImport; });
}
void TServiceParametresZkt::ModifierIntervalleDImport(Cardinal AIntervalleDImport) {
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) { p.IntervalleDImport = AIntervalleDImport; });
}
void TServiceParametresZkt::ModifierRepertoireDeLecture(const core::String& ARepertoireDeLecture) {
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) { p.RepertoireDeLecture = ARepertoireDeLecture; });
}
void TServiceParametresZkt::ModifierDateGenerationZkT(core::TDateTime ADateGenerationZkT, Cardinal AIndice) {
  if (AIndice >= static_cast<Cardinal>(mp::kNombreDatesGenerationZkT))
    throw core::EResultat(u"Génération hors de 0 à 6");
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) { p.DateGenerationZkT[AIndice] = ADateGenerationZkT; });
}
void TServiceParametresZkt::ModifierDateTimeProchainImportAutoZkT(core::TDateTime ADateTimeProchainImportAutoZkT) {
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) {
    p.DateTimeProchainImportAutoZkT = ADateTimeProchainImportAutoZkT;
  });
}
void TServiceParametresZkt::AjouterMessageDAlerteImportAutoZkT(const mc::TypeMessageAlerteImportAutoZkT& AMessage) {
  // The contract carries one message as its byte.
  const auto m = OrdinalVerifie<mp::TypeMessageAlerteImportAutoZkT>(
      *reinterpret_cast<const core::Byte*>(&AMessage),
      static_cast<int>(mp::TypeMessageAlerteImportAutoZkT::MessageIA_PremierJourSemaine), u"Message d'alerte");
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) { p.MessagesDAlerte.Inclure(m); });
}
void TServiceParametresZkt::ViderMessagesDAlerteImportAutoZkT() {
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) { p.MessagesDAlerte = {}; });
}
void TServiceParametresZkt::ModifierImportAutomatiqueDe(mc::TypeImportAutomatique AImportAutomatiqueDe) {
  const auto i = OrdinalVerifie<mp::TypeImportAutomatique>(static_cast<Cardinal>(AImportAutomatiqueDe),
                                                            mp::kDernierImportAutomatique, u"Import automatique");
  ModifierLecture(FBaseXiVlq, [&](mp::TypeParametresLectureAutoZkT& p) { p.ImportAutomatiqueDe = i; });
}

}  // namespace services::product
