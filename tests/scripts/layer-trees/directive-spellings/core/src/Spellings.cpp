#include<QString>
#  include <QString>
 	#	include	<QString>
%:include <QString>
#include_next <QString>
#import <QString>
/* why */ # /* not */ include /* here */ <QString>
#include <QString> // trailing
#include <QString>
