#include "basefiles/ListeNetFormatterClassVelmare.h"

#include "basefiles/VlqFormatterFichierVlq.h"
#include "basefiles/VlqFormatterFichierVlqAgrege.h"
#include "basefiles/VlqFormatterFichierVlqAncien.h"
#include "basefiles/VlqFormatterVLQMonoFichier.h"
#include "basefiles/VlqFormatterVelmareAncienMonoFichier.h"
#include "basefiles/VlqFormatterXiCompteur.h"
#include "core/Traduction.h"
#include "formats/shared/NetFormattersMultiFichier.h"

namespace basefiles {

void TListeNetFormatterClassVelmare::InitialiserFormatters() {
  using objectdb::ClasseNetFormatter;
  FNetFormatterEcriture = ClasseNetFormatter<TVlqFormatterVLQMonoFichier>();
  FNetFormattersClassLecture = {ClasseNetFormatter<TVlqFormatterFichierVlq>(),
                                ClasseNetFormatter<TVlqFormatterFichierVlqAgrege>(),
                                ClasseNetFormatter<TVlqFormatterXiCompteur>(),
                                ClasseNetFormatter<TVlqFormatterFichierVlqAncien>(),
                                ClasseNetFormatter<formats::shared::TNetXiMultiFichierSansEnteteFormatter>(),
                                ClasseNetFormatter<TVlqFormatterVelmareAncienMonoFichier>(),
                                ClasseNetFormatter<TVlqFormatterVLQMonoFichier>()};
}

TRef<objectdb::IListeNetFormatterClass> ListeNetFormatterClassVelmare() {
  return core::CreerRef<TListeNetFormatterClassVelmare>();
}

namespace {
String MessageAncienneVersionMonoposte(const String& AEdition) {
  return String(u"Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à Velmare 2008 ne sont pas "
                u"lisibles par cette version.") +
         u"\r\n" +
         core::FormaterMessage(u"Pour la convertir, ouvrez-la avec la version d'évaluation de Velmare %s, "
                               u"téléchargeable sur notre site Internet (menu \"Télécharger > Anciennes versions\").",
                               {AEdition});
}
}  // namespace

core::Integer AccepterLecteurVlq(objectdb::TNetFormatterClass AClasse, const core::TypeVersion& AVersion,
                                 const String& ANomFichier, TRef<core::IErreur>& AErreur) {
  using objectdb::ClasseNetFormatter;
  if (AClasse == ClasseNetFormatter<TVlqFormatterFichierVlq>() ||
      AClasse == ClasseNetFormatter<TVlqFormatterFichierVlqAncien>() ||
      AClasse == ClasseNetFormatter<TVlqFormatterBrisquetAncien>()) {
    if (!AVersion.InferieurA(core::TypeVersion(9))) return 1;
    AErreur = core::NouvelleErreur(core::FormaterMessage(core::Traduire(u"NetBaseVLQMessageBaseInferieureA8"),
                                                         {u"Version " + AVersion.VersChaine(4)}));
    return -1;
  }
  if (AClasse == ClasseNetFormatter<TVlqFormatterBrisquetMonoFichier>()) {
    AErreur = core::NouvelleErreur(core::FormaterMessage(
        u"Chargement impossible !\r\nLe fichier %s est issu de Brisquet, veuillez utiliser Brisquet pour le lire !",
        {ANomFichier}));
    return -1;
  }
  if (AClasse == ClasseNetFormatter<TVlqFormatterVLQMonoFichier>()) return 1;
  if (AClasse == ClasseNetFormatter<TVlqFormatterVelmareAncienMonoFichier>()) {
    AErreur = core::NouvelleErreur(MessageAncienneVersionMonoposte(u"2007"));
    return -1;
  }
  if (AClasse == ClasseNetFormatter<TVlqFormatterFichierVlqAgrege>()) {
    AErreur = core::NouvelleErreur(MessageAncienneVersionMonoposte(u"2008"));
    return -1;
  }
  return 0;
}

core::Integer CodeInfosVersionFichier(objectdb::TypeInfosVersionFichier AEtat) {
  using E = objectdb::TypeInfosVersionFichier;
  switch (AEtat) {
    case E::ivLues: return 1;
    case E::ivFichierAbsent: return -3;
    case E::ivFichierIllisible: return -2;
    case E::ivSansVersion: return -4;
    case E::ivFormatInconnu: break;
  }
  return -1;
}

}  // namespace basefiles
