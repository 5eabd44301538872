#include "basefiles/VlqFormatterXiCompteur.h"

#include "objectdb/NetBase.h"

namespace basefiles {

void TVlqFormatterXiCompteur::RemplirEntete(formats::shared::TypeEnteteMultiFichier& AEntete) {
  AEntete = {};
  AEntete.Entete.Signature = SignatureEntete();
  AEntete.Entete.VersionFichier = 2;
  AEntete.Entete.SousVersionFichier = 0;
  if (objectdb::TContexteFichierBase* contexte = FNetFichier ? FNetFichier->Contexte() : nullptr) {
    const core::TypeVersion v = contexte->VersionEcriture();
    AEntete.Entete.NoVersion = v.NoVersion;
    AEntete.Entete.NoSousVersion = v.NoSousVersion;
    AEntete.Entete.NoRelease = v.NoRelease;
    AEntete.Entete.NoSousRelease = v.NoSousRelease;
  }
  if (objectdb::TNetBase* base = NetBaseDuFichier(FNetFichier))
    EcrireIdentifiantEntete(base->GetIdentifiantBase(), AEntete.IdentifiantBase);
}

}  // namespace basefiles
