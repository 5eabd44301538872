#include "model/params/ParametresVLQ_Monoposte.h"

namespace model::params {

namespace {

// The eight features a consultation mode opens or closes together; the
// other fields of the mode are left as they were.
void FixerFonctionnalitesMode(TypeFonctionnalitesConsult& AFonctionnalites, bool AValeur) {
  AFonctionnalites.InfosEleves = AValeur;
  AFonctionnalites.Absences = AValeur;
  AFonctionnalites.PunitionsEtSanctions = AValeur;
  AFonctionnalites.Orientations = AValeur;
  AFonctionnalites.HyperNotes = AValeur;
  AFonctionnalites.Bulletins = AValeur;
  AFonctionnalites.Impressions = AValeur;
  AFonctionnalites.ImprBulletins = AValeur;
  AFonctionnalites.NbSemainesAvant = 0;
  AFonctionnalites.NbSemainesApres = 1;
}

}  // namespace

void TParametresMonoposte::Initialiser() {
  FMotDePasseConsult1 = core::ChaineVersMotDePasseCrypte(u"");
  FMotDePasseConsult2 = core::ChaineVersMotDePasseCrypte(u"");
  FixerFonctionnalitesMode(FFonctionnalitesConsultationMode1, true);
  FixerFonctionnalitesMode(FFonctionnalitesConsultationMode2, false);
  FFonctionnalitesConsult = TypeFonctionnalitesConsult{true, true, true, true, true, true, true, true,
                                                       false, 0, 1, true, true, true};
  FBaseConsultable = false;
  FNombreEnregistrements = 0;
}

}  // namespace model::params
